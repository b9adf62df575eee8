/*
 * Picks the tuning records out of a settings file, to digest them or to list what was changed in
 * them. Both paths use the same filter, so a record outside it affects neither the hash nor the
 * differences.
 */
#include "Replays/PlaySettings.h"

#include "Replays/StateHash.h"

namespace Zarnith
{
bool PlaySettings::IsTuningRecord(const std::string& key, const Json& value)
{
    return value.is_object() && key != "Quests" && key != "Skins" && key != "LeaderboardsController";
}

std::string PlaySettings::Hash(std::string_view settingsText)
{
    const Json document = Json::parse(settingsText);
    StateHash hash;
    // Records are hashed in file order, so moving one changes the digest; spacing does not,
    // because dump writes each value afresh.
    for (const auto& [key, value] : document.items())
        if (IsTuningRecord(key, value))
        {
            hash.Add(key);
            hash.Add(value.dump());
        }
    return hash.Hex();
}

PlaySettings::Json PlaySettings::Differences(std::string_view settingsText, std::string_view shippedText)
{
    const Json settings = Json::parse(settingsText);
    const Json shipped = Json::parse(shippedText);
    Json differences = Json::object();
    for (const auto& [key, record] : settings.items())
    {
        if (!IsTuningRecord(key, record))
            continue;
        for (const auto& [field, value] : record.items())
        {
            const auto original = shipped.find(key);
            // A record or field the shipped text lacks counts as different. A field found only in
            // the shipped text is not reported.
            if (original == shipped.end() || !original->is_object() || !original->contains(field) ||
                (*original)[field] != value)
                differences[key][field] = value;
        }
    }
    return differences;
}
} // namespace Zarnith
