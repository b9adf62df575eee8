#pragma once
#include <functional>
#include <string>
#include <utility>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Common/Event.h"
#include "Replays/Replay.h"

namespace Zarnith
{
class ReplayLibrary;

// What every run of this game session shares in its replay: the settings that shape play, who
// plays, the frame rate; and where finished runs go.
class ReplaySession
{
public:
    using Json = Replay::Json;

    // `settingsText` is the settings file the game plays with, `shippedText` the one of the build.
    ReplaySession(std::string_view settingsText, std::string_view shippedText, ReplayLibrary* library);

    // Who plays, asked when a run starts: the name may change between runs.
    void SetPlayerSource(std::function<std::pair<std::string, std::string>()> idAndName) { m_player = std::move(idAndName); }
    void SetFrameRate(double frameRate) { m_frameRate = frameRate; }

    // Fills what every run shares; the quest of a level comes from the settings file.
    void Describe(Replay& replay) const;
    Json QuestOfLevel(int levelId) const;

    // A finished run: kept in the library when it is among the best, then announced.
    void Finish(const Replay& replay);
    Moltrask::Event<const Replay&> RunFinished;

private:
    std::string m_settingsHash;
    Json m_settingsValues;
    Json m_levels;
    std::function<std::pair<std::string, std::string>()> m_player;
    double m_frameRate = 60.0;
    ReplayLibrary* m_library;
};
} // namespace Zarnith
