#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Gameplay/Levels/LevelFile.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"
#include "Scenes/Game/GameSettings.h"
#include "Support/ChildProcess.h"

using namespace Zarnith;
namespace fs = std::filesystem;

namespace
{
fs::path Write(const fs::path& folder, const std::string& name, const std::string& bytes)
{
    Engine::FileSystem::Default().WriteAtomic(folder / name, bytes, false);
    return folder / name;
}
} // namespace

// A file the game cannot play stops the start with its reason and exit code 2, before the data
// folder is made or touched.
TEST(LevelFileOption, AFileTheGameCannotPlayStopsTheStartWithItsReason)
{
    const Engine::TemporaryFolder folder("zarnith-level-file-");
    struct Case
    {
        const char* name;
        const char* bytes; // none: no such file
        const char* reason;
    };
    for (const Case& c : {Case{"Level07.txt", "P A1A0 B1\n", "cannot be played: move 2 sends two from corner A"},
                          Case{"odd.txt", "A1 Bx\n", "Unknown move Bx"}, Case{"empty.txt", "", "has no moves"},
                          Case{"bad.zlevel", R"({"format": "zarnith-level", "version": 9})", "another version"},
                          Case{"missing.txt", nullptr, "cannot be read"}})
    {
        SCOPED_TRACE(c.name);
        const fs::path file = c.bytes != nullptr ? Write(folder.Path(), c.name, c.bytes) : folder.Path() / c.name;
        const fs::path data = folder.Path() / "data";
        const TestSupport::ProcessResult run =
            TestSupport::RunGame("--level-file " + file.string() + " --data-dir " + data.string() + " --screenshot " +
                                 (folder.Path() / "shot.png").string() + " --frames 5");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("zarnith: --level-file " + file.string() + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(data));
        EXPECT_FALSE(fs::exists(folder.Path() / "shot.png"));
    }
}

// A level text as the composers write it (its lines ended either way) and a player's level file
// are both played straight away, to their end: the bot's finished run keeps its replay on the
// board of that level, whose id is the digest of the text as read and its beat (a composer's
// "LevelNN.txt" keeps the beat of level NN).
TEST(LevelFileOption, TheGamePlaysTheFileToItsEnd)
{
    const Engine::TemporaryFolder folder("zarnith-level-file-");
    LevelFile player;
    player.name = "Ada's level";
    player.secondsPerInterval = 0.35f;
    player.text = "AB0 P\n";
    struct Case
    {
        std::string name, bytes, text;
        float secondsPerInterval;
    };
    for (const Case& c : {Case{"Level03.txt", "A0 P\r\nB0  C0\r\n", "A0 P B0 C0\n",
                               GameSettings::LoadFromResources().Levels().at(2).SecondsPerInterval()},
                          Case{"warm-up.txt", "D0\n", "D0\n", LevelFile().secondsPerInterval},
                          Case{"ada.zlevel", player.Write(), player.text, player.secondsPerInterval}})
    {
        SCOPED_TRACE(c.name);
        const fs::path data = folder.Path() / ("data-" + c.name);
        const TestSupport::ProcessResult run =
            TestSupport::RunGame("--level-file " + Write(folder.Path(), c.name, c.bytes).string() + " --autoplay --data-dir " +
                                 data.string() + " --screenshot " + (folder.Path() / "shot.png").string() + " --frames 600");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string board = "custom-" + LevelFile::IdOf(c.text, c.secondsPerInterval) + "-normal.zreplay";
        EXPECT_TRUE(fs::exists(data / "replays" / board)) << board;
    }
}
