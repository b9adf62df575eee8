#pragma once
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Zarnith
{
// The part of the settings file that shapes play: every tuning record (the levels travel with a
// replay of their own; quests, skins and where the leaderboards are change nothing on the field).
class PlaySettings
{
public:
    using Json = nlohmann::ordered_json;

    // A digest of the tuning records of a settings file; throws nlohmann's parse error on bad text.
    static std::string Hash(std::string_view settingsText);
    // record -> field -> value for every field of `settingsText` that differs from `shippedText`.
    static Json Differences(std::string_view settingsText, std::string_view shippedText);

private:
    static bool IsTuningRecord(const std::string& key, const Json& value);
};
} // namespace Zarnith
