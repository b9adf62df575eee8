#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Harnesses/Scenario.h"
#include "Harnesses/ScenarioRunner.h"
#include "Platform/Engine/Audio/WavDecoder.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"

using namespace Zarnith;
using Json = Scenario::Json;

namespace
{
constexpr int kRate = 48000;
// Level 1 with the bot: 0.6 s beats, catches and kills from the first bars on.
constexpr const char* kLevelScenario = R"({"mode": "Level", "levelId": 1, "autoplay": true, "seed": 7, "maxSeconds": 30})";
constexpr double kBeat = 0.6;
constexpr double kFrame = 1.0 / 60.0;

class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        std::random_device random;
        m_path = std::filesystem::temp_directory_path() / ("zarnith-audio-out-" + std::to_string(random()));
        std::filesystem::create_directories(m_path);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

struct Recording
{
    Json report;
    Engine::DecodedAudio audio;
    // Mono energy per millisecond.
    std::vector<double> energy;

    double Peak() const
    {
        double peak = 0.0;
        for (float sample : audio.samples)
            peak = std::max(peak, static_cast<double>(std::abs(sample)));
        return peak;
    }

    // The first millisecond in [from, to) whose energy jumps well above the 10 ms before it.
    std::optional<double> OnsetBetween(double from, double to) const
    {
        const auto first = std::max<long>(10, static_cast<long>(std::floor(from * 1000.0)));
        const auto last = std::min<long>(static_cast<long>(energy.size()), static_cast<long>(std::ceil(to * 1000.0)));
        for (long ms = first; ms < last; ++ms)
        {
            double before = 0.0;
            for (long i = ms - 10; i < ms; ++i)
                before += energy[static_cast<std::size_t>(i)];
            before /= 10.0;
            if (energy[static_cast<std::size_t>(ms)] > 1e-4 && energy[static_cast<std::size_t>(ms)] > 8.0 * before)
                return ms / 1000.0;
        }
        return std::nullopt;
    }

    // The first sample in [from, to) of a rise found by OnsetBetween, to the sample.
    std::optional<double> SampleOnsetBetween(double from, double to) const
    {
        const std::optional<double> millisecond = OnsetBetween(from, to);
        if (!millisecond)
            return std::nullopt;
        const auto first = static_cast<std::size_t>(std::llround(*millisecond * kRate));
        for (std::size_t f = first; f < first + 48 && 2 * f + 1 < audio.samples.size(); ++f)
            if (std::abs(audio.samples[2 * f]) + std::abs(audio.samples[2 * f + 1]) > 0.006f)
                return static_cast<double>(f) / kRate;
        return millisecond;
    }

    // Scenario seconds of the events of a kind.
    std::vector<double> TimesOf(const char* event) const
    {
        std::vector<double> times;
        for (const Json& entry : report["events"])
            if (entry["event"] == event)
                times.push_back(report["timelineStart"].get<double>() + entry["time"].get<double>());
        return times;
    }
};

Recording Record(const std::filesystem::path& dataDir, const std::filesystem::path& wav,
                 const std::string& scenario = kLevelScenario)
{
    ScenarioRunner runner(Scenario::Parse(scenario), dataDir);
    runner.CaptureAudioTo(wav);
    Recording recording;
    recording.report = runner.Run();
    const std::optional<std::string> bytes = Engine::FileSystem::Default().ReadAll(wav);
    if (!bytes)
        throw std::runtime_error("no audio written");
    std::string error;
    if (!Engine::WavDecoder::Decode(*bytes, recording.audio, error))
        throw std::runtime_error(error);
    const auto frames = recording.audio.samples.size() / 2;
    recording.energy.assign(frames / 48, 0.0);
    for (std::size_t f = 0; f + 1 < frames && f / 48 < recording.energy.size(); ++f)
    {
        const double mono = 0.5 * (recording.audio.samples[2 * f] + recording.audio.samples[2 * f + 1]);
        recording.energy[f / 48] += mono * mono;
    }
    return recording;
}

// A copy of the shipped assets whose gameplay effects are only the given ones.
void KeepOnlyGameplayEffects(const std::filesystem::path& assets, std::initializer_list<const char*> kept)
{
    std::filesystem::copy(Engine::Paths::AssetsFolder(), assets, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = assets / "Resources" / "AudioSettings.json";
    auto json = nlohmann::ordered_json::parse(*Engine::FileSystem::Default().ReadAll(file));
    nlohmann::ordered_json effects = nlohmann::ordered_json::object();
    for (const char* name : kept)
        effects[name] = json["EffectsSet"][name];
    json["EffectsSet"] = effects;
    ASSERT_TRUE(Engine::FileSystem::Default().WriteAtomic(file, json.dump(2)));
}

struct PathsGuard
{
    ~PathsGuard() { Engine::Paths::Reset(); }
};
} // namespace

// The whole run as heard: 48 kHz stereo from the first frame in Setup, a stroke on every beat
// from the tap that starts play on, and no sample at full scale. Taps fall between frames, so the
// first stroke (the tap's own beat) is due before the frame that reads it, at every frame rate.
// A practice at three quarters of the speed spreads the strokes with its slower beat.
TEST(ScenarioAudio, DrumStrokesSitOnTheBeatGrid)
{
    const struct
    {
        int levelId;
        double beat;
        int frameRate;
        const char* practice = nullptr;
    } cases[] = {{1, kBeat, 60}, {3, 0.58, 30}, {1, kBeat, 144}, {3, 0.58 / 0.75, 60, R"({"speed": 0.75})"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "level " << c.levelId << " at " << c.frameRate << " fps");
        const double frame = 1.0 / c.frameRate;
        TemporaryFolder folder;
        Json scenario = {{"mode", "Level"}, {"levelId", c.levelId}, {"seed", 7}, {"maxSeconds", 12}, {"frameRate", c.frameRate}};
        if (c.practice != nullptr)
            scenario["practice"] = Json::parse(c.practice);
        for (int i = 0; i < 30; ++i)
            scenario["taps"].push_back(0.5123 + 0.2917 * i);
        const Recording run = Record(folder.Path() / "data", folder.Path() / "run.wav", scenario.dump());
        EXPECT_EQ(run.audio.sampleRate, kRate);
        EXPECT_EQ(run.audio.channels, 2);
        const double end = run.report["endTime"].is_null() ? 12.0 : run.report["endTime"].get<double>();
        // Sample 0 is t = 0, and the capture goes on to the last frame.
        EXPECT_NEAR(static_cast<double>(run.audio.samples.size()) / 2.0 / kRate, end + frame, 2.0 * frame);
        EXPECT_LT(run.Peak(), 1.0);

        const double zero = run.report["timelineStart"].get<double>();
        EXPECT_NEAR(zero, 0.5123, 1e-6); // play starts at the tap itself
        std::vector<double> lags;
        for (int k = 0; zero + k * c.beat < end - 0.3; ++k)
        {
            const double beat = zero + k * c.beat;
            const std::optional<double> onset = run.SampleOnsetBetween(beat - 0.03, beat + 0.03);
            ASSERT_TRUE(onset.has_value()) << "no stroke at beat " << k;
            lags.push_back(*onset - beat);
        }
        ASSERT_GT(lags.size(), 8u);
        std::vector<double> sorted = lags;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        const double worst = std::max(std::abs(sorted.front()), std::abs(sorted.back()));
        std::printf("[ drum onset ] level %d at %d fps: beat 0 %+.3f ms, median %+.3f ms, worst %.3f ms over %zu beats\n",
                    c.levelId, c.frameRate, 1000.0 * lags[0], 1000.0 * median, 1000.0 * worst, lags.size());
        EXPECT_LE(std::abs(lags[0]), 0.001); // beat 0 too
        EXPECT_LE(std::abs(median), 0.001);
        EXPECT_LE(worst, 0.003);
    }
}

// With only the catch effects left in the set (a bad enemy's and a bonus's), each catch is heard where the report puts it and
// nothing else is heard during play.
TEST(ScenarioAudio, CatchEffectsStartAtTheCollectedEvents)
{
    TemporaryFolder folder;
    PathsGuard paths;
    KeepOnlyGameplayEffects(folder.Path() / "assets", {"EnemyCollected", "BonusCollected"});
    Engine::Paths::SetAssetsFolder(folder.Path() / "assets");
    const Recording run = Record(folder.Path() / "data", folder.Path() / "catches.wav");
    const std::vector<double> catches = run.TimesOf("Collected");
    ASSERT_GE(catches.size(), 4u);
    for (double at : catches)
    {
        // A catch sounds when its fixed step runs, at the latest one frame after its time; the
        // 1 ms energy windows add a millisecond either way.
        const std::optional<double> onset = run.OnsetBetween(at - 0.03, at + 0.03);
        ASSERT_TRUE(onset.has_value()) << "no catch effect at " << at;
        EXPECT_GE(*onset, at - 0.001);
        EXPECT_LE(*onset, at + kFrame + 0.001);
    }
    // Between the catches, silence: the drum and every other effect are gone.
    const double end = run.report["endTime"].get<double>();
    for (double from = run.report["timelineStart"].get<double>() + 0.1; from < end - 0.3;)
    {
        const auto next = std::find_if(catches.begin(), catches.end(), [from](double at) { return at > from; });
        const double to = next == catches.end() ? end - 0.3 : *next - 0.03;
        EXPECT_FALSE(run.OnsetBetween(from, to).has_value()) << "a sound between " << from << " and " << to;
        if (next == catches.end())
            break;
        from = *next + 0.05;
    }
}

// The "AUDIO" preference off in the player's data folder: the run is recorded, and silent.
TEST(ScenarioAudio, AudioOffRecordsSilence)
{
    TemporaryFolder folder;
    {
        Engine::PreferenceStore store(folder.Path() / "data" / "config" / Engine::PreferenceStore::kFileName,
                                      Engine::FileSystem::Default());
        ASSERT_TRUE(store.SetInt("AUDIO", 0));
    }
    const Recording run = Record(folder.Path() / "data", folder.Path() / "silent.wav");
    EXPECT_EQ(run.report["result"], "LevelCompleted");
    ASSERT_GT(run.audio.samples.size(), static_cast<std::size_t>(kRate) * 2 * 10);
    EXPECT_EQ(run.Peak(), 0.0);
}

// A recording that cannot be written is an error naming the file, never a quiet success.
TEST(ScenarioAudio, AnUnwritableRecordingIsAnError)
{
    TemporaryFolder folder;
    const std::filesystem::path wav = folder.Path() / "missing" / "folder" / "run.wav";
    std::filesystem::create_directories(folder.Path() / "missing");
    // A file where the folder should be.
    ASSERT_TRUE(Engine::FileSystem::Default().WriteAtomic(folder.Path() / "missing" / "folder", "x"));
    ScenarioRunner runner(Scenario::Parse(R"({"mode": "Level", "levelId": 1, "autoplay": true, "maxSeconds": 2})"),
                          folder.Path() / "data");
    runner.CaptureAudioTo(wav);
    try
    {
        runner.Run();
        FAIL() << "the write was reported as done";
    }
    catch (const ScenarioAudioError& error)
    {
        EXPECT_NE(std::string(error.what()).find(wav.string()), std::string::npos) << error.what();
    }
}

// A sound that reaches the player late by the audio offset plays that much sooner (and an early
// one later), beat for beat after the first.
TEST(ScenarioAudio, TheAudioOffsetMovesEveryStroke)
{
    for (const double offset : {0.08, -0.05})
    {
        SCOPED_TRACE(offset);
        TemporaryFolder folder;
        Json scenario = {{"mode", "Level"}, {"levelId", 1}, {"seed", 7}, {"maxSeconds", 6}, {"audioOffset", offset}};
        for (int i = 0; i < 12; ++i)
            scenario["taps"].push_back(0.5123 + 0.2917 * i);
        const Recording run = Record(folder.Path() / "data", folder.Path() / "run.wav", scenario.dump());
        const double zero = run.report["timelineStart"].get<double>();
        const double end = run.report["endTime"].is_null() ? 6.0 : run.report["endTime"].get<double>();
        int heard = 0;
        for (int k = 1; zero + k * kBeat < end - 0.3; ++k, ++heard)
        {
            const double due = zero + k * kBeat - offset;
            const std::optional<double> onset = run.SampleOnsetBetween(due - 0.02, due + 0.02);
            ASSERT_TRUE(onset.has_value()) << "no stroke near beat " << k;
            EXPECT_NEAR(*onset, due, 0.003) << "beat " << k;
        }
        EXPECT_GT(heard, 4);
    }
}

// Paused by the window's focus, the run is silent; when the focus returns the count-in clicks the
// drum on each of its three beats (level 1: 0.6 s apart, from the frame that saw the focus).
TEST(ScenarioAudio, TheCountInClicksOnItsBeats)
{
    TemporaryFolder folder;
    Json scenario = {{"mode", "Level"}, {"levelId", 1}, {"seed", 7}, {"maxSeconds", 8}, {"taps", {0.5}},
                     {"actions", {{{"time", 3.0}, {"window", "focusLost"}}, {{"time", 5.0}, {"window", "focusGained"}}}}};
    const Recording run = Record(folder.Path() / "data", folder.Path() / "run.wav", scenario.dump());
    EXPECT_FALSE(run.OnsetBetween(3.4, 4.95).has_value()) << "a sound while paused";
    for (int beat = 0; beat < 3; ++beat)
    {
        const double at = 5.0 + beat * kBeat;
        EXPECT_TRUE(run.OnsetBetween(at - 0.03, at + 0.03).has_value()) << "no click on count-in beat " << beat;
    }
}
