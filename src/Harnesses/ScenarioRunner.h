#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "Harnesses/Scenario.h"
#include "Replays/Replay.h"

namespace Engine
{
class Application;
class ManualClock;
class Mixer;
} // namespace Engine

namespace Zarnith
{
class OnlineRecorder;

// The game's own data is missing or broken, so a scene of the run cannot be built; names the file.
class ScenarioSceneError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class ScenarioAudioError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Runs a scenario on the real scenes and frame loop, driven by a manual clock (no window, no
// audio device), and reports what happened as JSON. Without a data folder it plays in a fresh
// temporary one, removed afterwards, so a scenario never touches a player's save.
class ScenarioRunner
{
public:
    using Json = Scenario::Json;

    // Throws ScenarioError when the scenario's settings or level cannot be used, and
    // ScenarioSceneError when the shipped settings cannot.
    ScenarioRunner(Scenario scenario, std::optional<std::filesystem::path> dataDir);

    // Also writes the mixer's output from the first frame in Setup to the end of the run to this
    // WAV file (48 kHz, 16-bit stereo), atomically. The play field then has its sound when the
    // data folder's "AUDIO" preference is on; without a capture it is always silent.
    void CaptureAudioTo(std::filesystem::path wavFile) { m_audioOut = std::move(wavFile); }

    // Whether the run's replay joins the data folder's best runs, as a played run's does (default).
    void KeepReplays(bool keep) { m_keepReplays = keep; }
    // Shows the run: attach is called once its application exists (to give it a display, whose
    // frames are then drawn), afterFrame after every frame with the frame's number from 0; a run
    // ends early when afterFrame answers false.
    struct FrameWatcher
    {
        std::function<void(Engine::Application&)> attach;
        std::function<bool(long frame)> afterFrame;
    };
    void WatchFrames(FrameWatcher watcher) { m_watcher = std::move(watcher); }

    // Throws ScenarioAudioError when the audio file cannot be written.
    Json Run();
    // The replay of the run Run played; a run stopped at maxSeconds claims what it reached.
    const std::optional<Replay>& RecordedReplay() const { return m_replay; }

private:
    // Straight into play until the run is over.
    Json RunPlay(Engine::Application& application, Engine::ManualClock& clock, Engine::Mixer& mixer, Json& errors,
                 OnlineRecorder& online);
    // From the startup on, driven by the actions, until the game quits or the time is up.
    Json RunGame(Engine::Application& application, Engine::ManualClock& clock, Json& errors, OnlineRecorder& online);
    void WriteAudio(Engine::Mixer& mixer, double frameSeconds) const;

    Scenario m_scenario;
    std::optional<std::filesystem::path> m_dataDir;
    std::optional<std::filesystem::path> m_audioOut;
    std::string m_settingsText;
    bool m_keepReplays = true;
    std::optional<Replay> m_replay;
    FrameWatcher m_watcher;
};
} // namespace Zarnith
