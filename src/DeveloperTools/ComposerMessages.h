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
    static constexpr const char* kNoGameToPlay = "Play needs the game around the composer: open it with --scene";

    static std::string Saved(const std::filesystem::path& file);
    static std::string NotSaved(const std::filesystem::path& file);
    static std::string NoFile(const std::filesystem::path& file);
    // The reason a file was refused, after which the edited list is still the one before.
    static std::string NotLoaded(const std::filesystem::path& file, std::string_view reason);
    // The reason as one printable line, cut to kLongestReason bytes.
    static std::string Printable(std::string_view reason);
};
} // namespace Zarnith
