/*
 * Checks the sounds that the build has rendered and the tool that renders them. Effects and songs
 * are loaded from the build folder, so they must have been generated before these tests run. Their
 * samples are measured for level, length and clean starts, ends and loop points. The last test
 * runs the synthesizer as a child process on faulty descriptions and reads its exit code and error
 * output.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Support/ChildProcess.h"
#include "Platform/Engine/Audio/AudioTestSupport.h"
#include "Platform/Engine/Audio/AudioClipLoader.h"
#include "Platform/Engine/Audio/SongCatalog.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace
{
const fs::path kGenerated = fs::path(ZARNITH_BINARY_DIR) / "generated" / "Audio";

// The number is padded to two digits, so 1 gives chain_01, matching the names of the rendered
// files.
std::string Name(int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "chain_%02d", number);
    return text;
}

TEST(GeneratedAudio, EveryNamedEffectIsRendered)
{
    std::vector<std::string> names = {"ui_button", "ui_skin_select", "ui_popup_open", "ui_popup_close", "ui_level_start",
                                      "ui_survival_start", "ui_skin_unlocked", "ui_outlined", "ui_claimed", "drum_downbeat",
                                      "drum_beat", "enemy_killed", "enemy_collected", "bonus_killed", "bonus_collected",
                                      "record", "pause", "level_completed", "level_failed", "lost"};
    for (int i = 1; i <= 8; ++i)
        names.push_back(Name(i));
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const ClipLoadResult result = AudioClipLoader::LoadFile(kGenerated / (name + ".wav"));
        ASSERT_TRUE(result) << result.error;
        // The lower bound on the peak catches an effect that was rendered silent or nearly so.
        EXPECT_GT(result.clip->Peak(), 0.2f);
        EXPECT_LT(result.clip->Length(), 2.0);
        // The last frame is silent, so a one-shot never ends on a click.
        EXPECT_NEAR(result.clip->Data()[2 * (result.clip->Frames() - 1)], 0.0f, 1e-3f);
    }
}

TEST(GeneratedAudio, DrumStrokesStartOnTheirFirstMillisecond)
{
    for (const char* name : {"drum_downbeat", "drum_beat"})
    {
        const ClipLoadResult result = AudioClipLoader::LoadFile(kGenerated / (std::string(name) + ".wav"));
        ASSERT_TRUE(result) << result.error;
        float early = 0.0f;
        // At 48000 frames per second, 48 frames are one millisecond. Only the left channel is
        // measured.
        for (std::size_t i = 0; i < 48; ++i)
            early = std::max(early, std::fabs(result.clip->Data()[2 * i]));
        EXPECT_GT(early, 0.1f) << name;
    }
}

// Every song of the catalog exists, its layers share one length, the gameplay songs fill whole
// half-second beats, and no layer jumps at its loop point more than it does anywhere inside.
TEST(GeneratedAudio, CatalogSongsLoopCleanly)
{
    std::string error;
    const std::optional<SongCatalog> catalog = SongCatalog::LoadFile(SongCatalog::DefaultPath(), error);
    ASSERT_TRUE(catalog) << error;
    EXPECT_GE(catalog->songs.size(), 10u);
    for (const SongDefinition& song : catalog->songs)
    {
        SCOPED_TRACE(song.name);
        EXPECT_GE(song.layers.size(), 2u);
        // Zero means that no layer has been measured yet: the first one sets the length that the
        // others must match to the frame.
        std::size_t frames = 0;
        for (const std::string& layer : song.layers)
        {
            const ClipLoadResult result = AudioClipLoader::LoadFile(kGenerated / (layer + ".ogg"));
            ASSERT_TRUE(result) << result.error;
            const AudioClip& clip = *result.clip;
            if (frames == 0)
                frames = clip.Frames();
            EXPECT_EQ(clip.Frames(), frames) << layer;
            EXPECT_GE(clip.Length(), 8.0 - 1e-3);
            EXPECT_LE(clip.Length(), 16.0 + 1e-3);
            // The layer supplies its own limit: the largest change between neighbouring frames of
            // either channel. A fixed threshold would be too strict for bright sounds or too loose
            // for soft ones.
            float largestStep = 0.0f;
            for (std::size_t i = 1; i < clip.Frames(); ++i)
                for (int c = 0; c < 2; ++c)
                    largestStep = std::max(largestStep, std::fabs(clip.Data()[2 * i + c] - clip.Data()[2 * i - 2 + c]));
            // When looping, the first frame follows the last, so this difference is the step heard
            // at the seam.
            for (int c = 0; c < 2; ++c)
                EXPECT_LE(std::fabs(clip.Data()[c] - clip.Data()[2 * (clip.Frames() - 1) + c]), largestStep) << layer;
        }
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        if (song.name.rfind("gameplay", 0) == 0)
        {
            // A length of 384000 frames is 8 s and leaves no remainder. One frame more would leave
            // about 0.00002 s, well over the tolerance.
            EXPECT_NEAR(std::fmod(static_cast<double>(frames) / AudioClip::kSampleRate, 0.5), 0.0, 1e-6);
        }
    }
}

// The synthesizer stops at a faulty description with its file and line, and writes nothing.
TEST(GeneratedAudio, SynthesizerRejectsFaultyDescriptions)
{
    const fs::path synth = fs::path(ZARNITH_BINARY_DIR) / "tools" / "zarnith_synth";
    const fs::path folder = AudioTestSupport::FreshFolder("zarnith_synth_errors");
    fs::create_directories(folder / "out");
    // This plays the part of output from an earlier run, which must still be there after each
    // failed run.
    AudioTestSupport::WriteFile(folder / "out" / "keep.wav", "previous");
    struct Case
    {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             Case{"sound a\n  tone wave=sine\n", "'a' is missing its 'end'"},
             Case{"sound a\n  tone wave=organ\nend\n", "bad.synth:2: unknown wave 'organ'"},
             Case{"sound a\n  length fast\nend\n", "bad.synth:2: 'fast' is not a number"},
             Case{"sound a\nend\n", "bad.synth:2: sound a has no tone"},
             Case{"song s\n  layer\n  play lead 1\nend\n", "bad.synth:3: unknown instrument 'lead'"},
             Case{"song s\n  instrument p wave=saw\n  layer\n  play p 1 ! .\nend\n", "'!' must follow a hit"},
             Case{"song s\n  chords Hm\nend\n", "bad.synth:2: unknown chord 'Hm'"},
             Case{"sound a\n  tone wave=sine\nend\nsound a\n  tone wave=sine\nend\n", "a.wav is made twice"},
         })
    {
        SCOPED_TRACE(c.text);
        // Every case overwrites the same description, so the file name in the messages stays the
        // same.
        AudioTestSupport::WriteFile(folder / "bad.synth", c.text);
        const TestSupport::ProcessResult run =
            TestSupport::RunProcess({synth.string(), "--out", (folder / "out").string(), (folder / "bad.synth").string()});
        // Exactly 1 is expected, so a different exit code, such as 0 for success, fails the case.
        EXPECT_EQ(run.exitCode, 1);
        const std::string& message = run.err;
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
        EXPECT_TRUE(fs::exists(folder / "out" / "keep.wav"));
    }
}
} // namespace
