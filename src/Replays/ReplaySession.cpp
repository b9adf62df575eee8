/*
 * Stamps replays with the settings, player and frame rate of the session, and passes finished runs
 * on. The settings are digested once, in the constructor, so later runs share the same values.
 */
#include "Replays/ReplaySession.h"

#include "Replays/PlaySettings.h"
#include "Replays/ReplayLibrary.h"

namespace Zarnith
{
ReplaySession::ReplaySession(std::string_view settingsText, std::string_view shippedText, ReplayLibrary* library)
    : m_settingsHash(PlaySettings::Hash(settingsText)),
      m_settingsValues(PlaySettings::Differences(settingsText, shippedText)),
      m_library(library)
{
    // Text that is not valid JSON throws here; a document without "Levels" gives an empty list,
    // and QuestOfLevel then answers null.
    const Json document = Json::parse(settingsText);
    m_levels = document.value("Levels", Json::array());
}

void ReplaySession::Describe(Replay& replay) const
{
    replay.settingsHash = m_settingsHash;
    replay.settingsValues = m_settingsValues;
    const auto [id, name] = m_player ? m_player() : std::pair<std::string, std::string>("local", "Player");
    replay.playerId = id.substr(0, 64);
    replay.playerName = name.substr(0, 64);
    replay.frameRate = m_frameRate;
}

ReplaySession::Json ReplaySession::QuestOfLevel(int levelId) const
{
    for (const Json& level : m_levels)
        if (level.is_object() && level.value("Id", -1) == levelId)
            return level.value("Quest", Json());
    return Json();
}

void ReplaySession::Finish(const Replay& replay)
{
    // Without a library nothing is kept, but the run is still announced; a failed write does not
    // stop the announcement either.
    if (m_library != nullptr)
    {
        m_library->Keep(replay);
        m_library->KeepRecent(replay);
    }
    RunFinished.Raise(replay);
}
} // namespace Zarnith
