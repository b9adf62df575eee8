/*
 * Checks a web address, then logs it or starts a launcher process with it, depending on the shared
 * mode. Open applies IsOpenable before it looks at the mode, so both modes accept the same
 * addresses.
 */
#include "Platform/Browser/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>
#include <vector>

#include "Platform/Engine/Debug.h"

extern char** environ;

namespace Engine
{
namespace
{
// The prefix must be given in lower case, since only the text is lowered.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}
} // namespace

bool UrlOpener::IsOpenable(std::string_view url)
{
    std::size_t rest = 0;
    if (StartsWithIgnoringCase(url, "https://"))
        rest = 8;
    else if (StartsWithIgnoringCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (url.size() == rest || url[rest] == '/')
        return false;
    // Without the cast, bytes from 0x80 up could be negative where char is signed and would be
    // refused as control characters.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F)
            return false;
    return true;
}

bool UrlOpener::Open(std::string_view url)
{
    if (!IsOpenable(url))
    {
        Debug::LogWarning("Not opening \"{0}\": only http and https addresses are opened", url);
        return false;
    }
    if (s_mode == Mode::Log)
    {
        Debug::Log("Open URL: {0}", url);
        return true;
    }
    return Launch(std::string(url));
}

bool UrlOpener::Launch(const std::string& url)
{
    std::vector<char*> argv{const_cast<char*>(s_launcher.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so that value and not errno goes to strerror.
    const int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0)
    {
        Debug::LogWarning("Could not open {0}: {1} did not start ({2})", url, s_launcher, std::strerror(error));
        return false;
    }
    // The launcher returns quickly; reap it off the main thread so no zombie is left.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}
} // namespace Engine
