#pragma once
#include <string>
#include <string_view>

namespace Engine
{
// Opens web addresses in the system's browser. Only http and https addresses are opened; the
// browser launcher gets the address as one argument of its own (no shell sees it). Until a
// windowed run switches to Browser, addresses are only written to the log, so headless runs and
// tests never start a browser.
class UrlOpener
{
public:
    enum class Mode
    {
        Log,
        Browser
    };

    static Mode GetMode() { return s_mode; }
    static void SetMode(Mode mode) { s_mode = mode; }
    // The launcher program, looked up on PATH unless it contains a slash; "xdg-open" by default.
    static void SetLauncher(std::string program) { s_launcher = std::move(program); }

    // True when the address was handed on (logged, or given to the launcher).
    static bool Open(std::string_view url);
    // http:// or https:// (any case) followed by a host, without spaces or control characters.
    static bool IsOpenable(std::string_view url);

private:
    static bool Launch(const std::string& url);

    static inline Mode s_mode = Mode::Log;
    static inline std::string s_launcher = "xdg-open";
};
} // namespace Engine
