#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Zarnith
{
// The lines the composers' status shows about their files: what was done, or why not, in words a
// line can hold (a file's bytes shown as text, its control characters written out).
class ComposerMessages
{
public:
    static constexpr std::size_t kLongestReason = 120;

    static std::string Saved(const std::filesystem::path& file);
    static std::string NotSaved(const std::filesystem::path& file);
    static std::string NoFile(const std::filesystem::path& file);
    // The reason a file was refused, after which the edited list is still the one before.
    static std::string NotLoaded(const std::filesystem::path& file, std::string_view reason);
    // Why Play cannot play the list, empty when it can: without the game around the composer, or
    // with nothing in the list.
    static std::string CannotPlay(bool inTheGame, int count);
    // The reason as one printable line, cut to kLongestReason bytes.
    static std::string Printable(std::string_view reason);
};
} // namespace Zarnith
