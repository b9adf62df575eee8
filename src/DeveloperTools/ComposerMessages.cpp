/*
 * Builds one status line per outcome of a composer's file work, naming a file by its last path
 * component so that the folder does not fill the line. The functions keep no state. Text that may
 * hold arbitrary bytes goes through Printable before it is shown.
 */
#include "DeveloperTools/ComposerMessages.h"

#include "Platform/Engine/Debug.h"

namespace Zarnith
{
std::string ComposerMessages::Saved(const std::filesystem::path& file)
{
    return Engine::Debug::Format("Saved {0}", file.filename().string());
}

std::string ComposerMessages::NotSaved(const std::filesystem::path& file)
{
    return Engine::Debug::Format("{0} could not be written (see the log)", file.filename().string());
}

std::string ComposerMessages::NoFile(const std::filesystem::path& file)
{
    return Engine::Debug::Format("There is no {0}: nothing loaded", file.filename().string());
}

std::string ComposerMessages::NotLoaded(const std::filesystem::path& file, std::string_view reason)
{
    std::string line = Engine::Debug::Format("{0} not loaded: {1}", file.filename().string(), Printable(reason));
    // The rhythm format takes a line feed alone; a file from a system that ends lines with CR LF
    // says so.
    if (reason.find('\r') != std::string_view::npos)
        line += " (its lines end in CR LF: save it with LF alone)";
    return line;
}

std::string ComposerMessages::CannotPlay(bool inTheGame, int count)
{
    if (!inTheGame)
        return "Play needs the game around the composer: open it with --scene";
    return count == 0 ? "Nothing to play yet" : "";
}

std::string ComposerMessages::Printable(std::string_view reason)
{
    // Bytes from 0x80 up pass unchanged, so UTF-8 text survives; the cast keeps them from
    // comparing as negative where char is signed.
    std::string line;
    for (const char c : reason)
    {
        if (c == '\r')
            line += "\\r";
        else if (c == '\n')
            line += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            line += '?';
        else
            line += c;
    }
    if (line.size() <= kLongestReason)
        return line;
    // line[cut] is the first byte dropped. If a two-byte character fills bytes 119 and 120, byte
    // 120 is a continuation byte, so cut falls to 119 and the whole character goes.
    std::size_t cut = kLongestReason;
    // Never in the middle of a character.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
        --cut;
    return line.substr(0, cut) + "...";
}
} // namespace Zarnith
