#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
// Resources packed with the game, addressed by their path below the resources folder without the
// extension: "Level01" is Level01.txt, "TimeNames" is TimeNames.json. A missing resource is no
// error: the answer is empty and the caller decides what that means.
class Resources
{
public:
    // Text assets, tried in this order.
    static constexpr std::string_view kTextExtensions[] = {".txt", ".json", ".csv", ".xml", ".yaml"};
    // Binary assets; a text asset's bytes serve too.
    static constexpr std::string_view kBinaryExtension = ".bytes";

    // Where the developer tools read and write the game's resources.
    static std::filesystem::path Folder();

    static std::optional<std::string> LoadText(std::string_view name);
    static std::optional<std::vector<std::uint8_t>> LoadBinary(std::string_view name);

private:
    static std::optional<std::string> Read(std::string_view name, bool binary);
};
} // namespace Engine
