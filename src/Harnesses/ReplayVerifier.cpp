/*
 * Plays a recorded run again and compares the outcome with the replay's claim. The constructor
 * loads this build's settings and levels; ScenarioOf turns a replay into a scenario and refuses
 * one whose level differs from the shipped one. Verify builds on it, checks the settings hash
 * before anything runs, plays the scenario headless and compares result, score and state hash.
 */
#include "Harnesses/ReplayVerifier.h"

#include <algorithm>

#include "Harnesses/ScenarioRunner.h"
#include "Scenes/Gameplay/GameplayInstaller.h"
#include "Scenes/Game/GameSettings.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Resources/Resources.h"
#include "Replays/PlaySettings.h"

namespace Zarnith
{
namespace
{
// The run ends by itself before this much time after its claimed end, or it does not match.
constexpr double kEndSlack = 1.0;

// The separate kind lets a caller tell a replay of another version from a broken one, as
// ReplayTheatre::Watch does for its message.
[[noreturn]] void OtherVersion(const std::string& message)
{
    throw ReplayError(ReplayError::Kind::OtherVersion, "replay of another version: " + message);
}
} // namespace

ReplayVerifier::ReplayVerifier()
{
    // Throws when the file is missing, so a constructed verifier has settings to compare with.
    const std::optional<std::string> text =
        Engine::FileSystem::Default().ReadAll(Engine::Resources::Folder() / GameSettings::kFileName);
    if (!text)
        throw ScenarioError("cannot read the settings file of this build");
    // The raw text is kept because SettingsText merges overrides into it for the hash; the parsed
    // form serves only to list the levels.
    m_shippedSettings = *text;
    const GameSettings settings = GameSettings::Parse(m_shippedSettings, GameSettings::kFileName);
    // A level whose resource does not load still gets an entry, with an empty text, so
    // IsShippedLevel knows its id.
    for (const Level& level : settings.Levels())
        m_shippedLevels[level.Id()] = {Engine::Resources::LoadText(GameplayInstaller::LevelResourceName(level.Id())).value_or(""),
                                       level.SecondsPerInterval()};
}

// The time limit depends on the claim. A finished replay of 10 s may run for 11 s. One stopped in
// progress at 10 s and 60 frames a second gets 10 - 0.5/60, about 9.992 s: half a frame short, so
// that rounding cannot add a frame. The floor of 1e-6 keeps the limit positive for a very short
// replay.
Scenario ReplayVerifier::ScenarioOf(const Replay& replay, std::optional<double> frameRate) const
{
    InputScript::Recorded recorded = InputScript::RecordedOf(replay);
    Scenario scenario;
    scenario.mode = replay.mode;
    scenario.gameplayMode = replay.gameplayMode;
    scenario.seed = replay.seed;
    scenario.inputOffset = recorded.inputOffset;
    scenario.frameRate = frameRate.value_or(replay.frameRate);
    if (replay.level)
    {
        const auto shipped = m_shippedLevels.find(replay.level->id);
        if (shipped != m_shippedLevels.end())
        {
            // Text and pace must be equal exactly, with no tolerance, since the same taps on a
            // changed level would make a different run.
            if (shipped->second.first != replay.level->text || shipped->second.second != replay.level->secondsPerInterval)
                OtherVersion("its level " + std::to_string(replay.level->id) + " differs from this build's");
            // Only the id is passed on, so the run plays the shipped level; a level unknown to
            // this build travels with its own text, quest and id instead.
            scenario.levelId = replay.level->id;
        }
        else
            scenario.level = Scenario::CustomLevel{replay.level->text, replay.level->secondsPerInterval,
                                                   replay.level->quest, replay.level->id};
    }
    scenario.taps = std::move(recorded.taps);
    scenario.pauses = std::move(recorded.pauses);
    scenario.abandonAt = recorded.abandonAt;
    scenario.continueAnswers = std::move(recorded.answers);
    // A run stopped in progress is played to the frame it stopped at; a finished one must end by itself.
    scenario.maxSeconds = replay.claim.result == GameplayResult::InProgress
                              ? std::max(replay.Seconds() - 0.5 / scenario.frameRate, 1e-6)
                              : replay.Seconds() + kEndSlack;
    scenario.settings = replay.settingsValues;
    return scenario;
}

ReplayVerifier::Outcome ReplayVerifier::Verify(const Replay& replay, std::optional<double> frameRate) const
{
    Scenario scenario = ScenarioOf(replay, frameRate);
    // Must come before the scenario is moved into the runner. SettingsText throws ScenarioError
    // for overrides that do not fit the shipped settings.
    if (PlaySettings::Hash(scenario.SettingsText(m_shippedSettings)) != replay.settingsHash)
        OtherVersion("its settings are not this build's");
    ScenarioRunner runner(std::move(scenario), std::nullopt);
    runner.KeepReplays(false);
    const Json run = runner.Run();

    Outcome outcome;
    outcome.report = Json{{"result", run["result"]},
                          {"score", run["score"]},
                          {"stats", run["stats"]},
                          {"stateHash", run["stateHash"]},
                          {"endTime", run["endTime"]},
                          {"claimed", Json{{"result", ToString(replay.claim.result)},
                                           {"score", replay.claim.score},
                                           {"stateHash", replay.claim.stateHash}}}};
    // Only the first difference is named: a run with another score and another hash reports the
    // score. The report holds both sides' values in either case.
    if (run["result"] != ToString(replay.claim.result))
        outcome.mismatch = "the run ends " + run["result"].get<std::string>() + ", the replay claims " +
                           ToString(replay.claim.result);
    else if (run["score"] != replay.claim.score)
        outcome.mismatch = "the run scores " + run["score"].dump() + ", the replay claims " +
                           std::to_string(replay.claim.score);
    else if (run["stateHash"] != replay.claim.stateHash)
        outcome.mismatch = "the run's state hash is " + run["stateHash"].dump() + ", the replay claims \"" +
                           replay.claim.stateHash + "\"";
    outcome.matches = outcome.mismatch.empty();
    outcome.report["matches"] = outcome.matches;
    if (!outcome.matches)
        outcome.report["mismatch"] = outcome.mismatch;
    return outcome;
}
} // namespace Zarnith
