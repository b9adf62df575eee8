/*
 * Drives SaveController through real files to check how progress is kept, encrypted, reloaded and
 * recovered. Runs, skins, levels and logins change the State in memory, and the controller hands
 * saves to a writer on another thread, so tests call Flush or destroy the controller before they
 * look at the disk. A second controller on the same manager then plays the part of a restart.
 * Failure injectors in the file system make reads and writes fail or wait at a chosen point. Two
 * tests work on State alone, for merging and for rejecting bad JSON.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "Support/ChildProcess.h"
#include "Gameplay/Levels/Level.h"
#include "Persistence/CryptographyInstaller.h"
#include "Persistence/JsonStateManager.h"
#include "Persistence/SaveController.h"
#include "Persistence/TemporaryDataFolder.h"
#include "Platform/Engine/Debug.h"

extern char** environ;

using namespace Zarnith;
using Engine::LogCapture;
using Engine::LogType;
using Engine::WriteStep;
using Moltrask::Persistence::CryptographyInstaller;
using Moltrask::Persistence::JsonStateManager;
using TestSupport::TemporaryDataFolder;

namespace
{
// The exact text a first start must produce. It is compared byte for byte after decryption, so key
// order, indentation and the missing final newline all count. A fresh save has no entry for level
// bests.
const std::string kFreshSave = R"({
    "m_eyeSkinIndex": 0,
    "m_thornSkinIndex": 0,
    "m_bonusSkinIndex": 0,
    "m_enemySkinIndex": 0,
    "m_unlockedSkins": {
        "Eye": [
            0
        ],
        "Bonus": [
            0
        ],
        "Enemy": [
            0
        ],
        "Thorn": [
            0
        ]
    },
    "m_levelsCompleted": {
        "Normal": [],
        "Spiral": []
    },
    "m_gamesPlayed": 0,
    "m_score": 0,
    "m_bestScore": 0,
    "m_bonusKilled": 0,
    "m_bonusCollected": 0,
    "m_enemiesKilled": 0,
    "m_rotations": 0,
    "m_deaths": 0,
    "m_longestChainCollected": 0,
    "m_longestChainKilled": 0,
    "m_daysLoggedIn": 0,
    "m_lastLoginTimestamp": -1
})";

// Points at the settings file in the source tree, so the tests encrypt with the same settings file
// that lies among the game's assets.
std::filesystem::path InstalledCryptography()
{
    return std::filesystem::path(ZARNITH_SOURCE_DIR) / "assets" / "Resources" / CryptographyInstaller::kFileName;
}

// Writes two lower-case digits per byte, high half first, so 0x3f becomes "3f". The openssl
// command line takes its key and initialization vector in this form.
std::string Hex(const auto& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes)
        text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

// Sets just the values most tests care about. Tests that need chains, rotations or kills set them
// on the returned object.
GameplayStats MakeRun(GameplayType type, int score, int bonusCollected = 0, int deaths = 0)
{
    GameplayStats stats;
    stats.SetType(type);
    stats.SetScore(score);
    stats.SetBonusCollected(bonusCollected);
    stats.SetDeaths(deaths);
    return stats;
}

// Counts the writes of the save (the mirrored backup aside); they happen on the writer's thread.
class CountingFileSystem : public Engine::FileSystem
{
public:
    Engine::WriteResult WriteAtomic(const std::filesystem::path& path, std::string_view data, bool keepBackup,
                                    bool ownerOnly) override
    {
        // Counted before the write is attempted, so a write that fails counts too. Without the
        // check on the extension, each save would count twice because of its backup.
        if (path.extension() != ".bak")
            ++writes;
        return FileSystem::WriteAtomic(path, data, keepBackup, ownerOnly);
    }
    // Atomic because the writer's thread increments it while the test's thread reads it.
    std::atomic<int> writes = 0;
};

// Gives each test its own data folder, a counting file system and one manager. Controllers made
// from that manager share the write count, so a test can compare it before and after a restart.
class SaveControllerTest : public ::testing::Test
{
protected:
    // The members are built before this body runs, so the temporary folder is already in place
    // when the cryptography is installed.
    SaveControllerTest() { CryptographyInstaller(CryptographyInstaller::LoadSettings(InstalledCryptography())).Install(); }

    std::filesystem::path SavePath() const { return m_folder.Data() / "Save"; }
    // The writes once everything handed to the writer is on disk.
    int Writes(SaveController& controller)
    {
        // Without the flush a save could still be waiting for the writer, and the count would
        // depend on timing.
        controller.Flush();
        return m_files.writes;
    }

    TemporaryDataFolder m_folder;
    CountingFileSystem m_files;
    // Refers to m_files, so it must be declared after it and be destroyed before it.
    JsonStateManager m_manager{{}, m_files};
};
} // namespace

TEST_F(SaveControllerTest, AFreshSaveDecryptsWithTheOpensslCommandLine)
{
    SaveController controller(m_manager);
    EXPECT_EQ(Writes(controller), 1) << "a first start writes the fresh save at once";
    const auto settings = CryptographyInstaller::LoadSettings(InstalledCryptography());
    const std::filesystem::path plain = m_folder.Data() / "plain.json";
    // Decrypting with an independent tool shows that the file is ordinary AES-256-CBC output with
    // no header of the game's own. It is an ASSERT because the comparison below needs the
    // decrypted file.
    ASSERT_EQ(TestSupport::RunProcess({"openssl", "enc", "-d", "-aes-256-cbc", "-K", Hex(settings.Key), "-iv",
                   Hex(settings.InitializationVector), "-in", SavePath().string(), "-out", plain.string()})
                  .exitCode,
              0);
    EXPECT_EQ(TemporaryDataFolder::Read(plain), kFreshSave);
}

TEST_F(SaveControllerTest, ProgressSurvivesARestartAndLoadingWritesNothing)
{
    {
        SaveController controller(m_manager);
        controller.RegisterGameplayStats(MakeRun(GameplayType::Survival, 42));
        // The unlock has to come first: selecting a locked skin is ignored.
        controller.UnlockSkin(Skinnable::Eye, 2);
        controller.SelectSkin(Skinnable::Eye, 2);
        controller.LogInAt(1000);
    }
    // No flush is needed here, since destroying the controller has already waited for its last
    // write.
    const int writes = m_files.writes;
    SaveController reloaded(m_manager);
    EXPECT_EQ(Writes(reloaded), writes);
    EXPECT_EQ(reloaded.State().BestScore(), 42);
    EXPECT_EQ(reloaded.GetSelectedSkinId(Skinnable::Eye), 2);
    EXPECT_EQ(reloaded.LastLoginTimestamp(), 1000);
    EXPECT_EQ(reloaded.State().DaysLoggedIn(), 1);
}

TEST_F(SaveControllerTest, ADamagedSaveLosesNoProgress)
{
    const char* damages[] = {"truncated", "zero-filled", "last block flipped", "plain JSON"};
    for (const char* damage : damages)
    {
        SCOPED_TRACE(damage);
        // Hides nothing but the location: the new folder becomes the place where the shared
        // manager saves, as the paths below show, so each kind of damage starts without files from
        // the one before.
        TemporaryDataFolder folder;
        CryptographyInstaller(CryptographyInstaller::LoadSettings(InstalledCryptography())).Install();
        const std::filesystem::path save = folder.Data() / "Save";
        {
            SaveController controller(m_manager);
            controller.RegisterGameplayStats(MakeRun(GameplayType::Survival, 77, 5));
            controller.UnlockSkin(Skinnable::Thorn, 1);
        }
        std::string bytes = TemporaryDataFolder::Read(save);
        const std::string name = damage;
        // Encrypted length is a multiple of 16, so cutting 5 bytes leaves an incomplete block.
        // Zero-filling keeps the length but ruins every block. Flipping the final byte spoils only
        // the last block, which holds the padding. The plain JSON would be a valid save if it were
        // not expected to be encrypted.
        if (name == "truncated")
            bytes.resize(bytes.size() - 5);
        else if (name == "zero-filled")
            bytes.assign(bytes.size(), '\0');
        else if (name == "last block flipped")
            bytes.back() = static_cast<char>(~bytes.back());
        else
            bytes = kFreshSave;
        // Only the save is overwritten. The backup beside it stays intact and is what the reload
        // has to find.
        TemporaryDataFolder::Write(save, bytes);

        LogCapture log;
        SaveController reloaded(m_manager);
        EXPECT_EQ(reloaded.State().BestScore(), 77);
        EXPECT_EQ(reloaded.State().BonusCollected(), 5);
        // Unlocking this skin was the last change before the damage, so finding it shows that the
        // backup holds the newest save and does not lag one behind.
        EXPECT_TRUE(reloaded.IsSkinUnlocked(Skinnable::Thorn, 1));
        // The damaged bytes are set aside unchanged, not discarded.
        EXPECT_EQ(TemporaryDataFolder::Read(folder.Data() / "Save.damaged-1"), bytes);
        EXPECT_TRUE(log.Contains(LogType::Warning, "Loaded State from the backup"));
    }
}

TEST_F(SaveControllerTest, ASaveThatCannotBeReadAtAllStartsFreshButIsKeptAside)
{
    // Written before the controller exists, because the constructor does the loading. The text is
    // 36 bytes, two blocks and 4 bytes over, and there is no backup to fall back on.
    TemporaryDataFolder::Write(SavePath(), "garbage that is not a multiple of 16");
    SaveController controller(m_manager);
    // A timestamp of -1 means never logged in, which marks a fresh state.
    EXPECT_EQ(controller.State().LastLoginTimestamp(), -1);
    EXPECT_EQ(TemporaryDataFolder::Read(m_folder.Data() / "Save.damaged-1"), "garbage that is not a multiple of 16");
}

TEST_F(SaveControllerTest, AFailedWriteIsReportedAndTheProgressStaysInMemory)
{
    SaveController controller(m_manager);
    // The fresh save must be on disk before its bytes are taken for comparison, and before the
    // injector starts making writes fail.
    controller.Flush();
    const std::string before = TemporaryDataFolder::Read(SavePath());
    std::vector<std::string> failures;
    controller.SaveFailed.Add([&](const std::string& message) { failures.push_back(message); });
    // Returning true makes that step fail. The step writes the data, and the check below shows
    // that the existing save is still untouched when it does.
    m_files.SetFailureInjector([](WriteStep step) { return step == WriteStep::WriteData; });
    LogCapture log;
    controller.RegisterGameplayStats(MakeRun(GameplayType::Survival, 12));
    controller.Flush();
    EXPECT_EQ(failures.size(), 2u) << "the write, and its retry when flushing";
    EXPECT_TRUE(log.Contains(LogType::Error, "Saving the progress failed"));
    EXPECT_EQ(TemporaryDataFolder::Read(SavePath()), before);
    EXPECT_EQ(controller.State().BestScore(), 12);

    m_files.SetFailureInjector({});
    // A save carries the whole state, so the write caused by this unrelated login also brings the
    // run that failed earlier to disk.
    controller.LogInAt(5);
    controller.Flush();
    EXPECT_EQ(SaveController(m_manager).State().BestScore(), 12) << "the next write catches up";
}

TEST_F(SaveControllerTest, RegisteringRunsByType)
{
    struct Case
    {
        const char* name;
        GameplayType type;
        int score;
        int expectedBest;
        int expectedGames;
        bool bestChanged;
    };
    // Each case follows a survival run of 10 points, which sets the best to 10 and the games to 1.
    // A level run adds its points to the total but neither raises the best nor counts as a game.
    // An equal score counts as a game but is not a new best.
    const Case cases[] = {
        {"level above the best", GameplayType::Level, 50, 10, 1, false},
        {"survival equal to the best", GameplayType::Survival, 10, 10, 2, false},
        {"survival above the best", GameplayType::Survival, 11, 11, 2, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TemporaryDataFolder folder;
        SaveController controller(m_manager);
        controller.RegisterGameplayStats(MakeRun(GameplayType::Survival, 10));
        // The handlers are added after the first run, so only the events of the second one are
        // recorded.
        std::vector<std::string> order;
        controller.BeforeRegisterStats.Add([&](const GameplayStats&) { order.push_back("Before"); });
        controller.BestScoreChanged.Add([&] { order.push_back("Best"); });
        controller.AfterRegisterStats.Add([&](const GameplayStats&) {
            order.push_back("After");
            // The save has been handed over by the time this handler runs, and the flush makes
            // sure it is on disk. For the first case the second controller then reads 10 + 50 =
            // 60.
            controller.Flush();
            EXPECT_EQ(SaveController(m_manager).State().Score(), 10 + c.score) << "saved before After";
        });
        controller.RegisterGameplayStats(MakeRun(c.type, c.score));
        EXPECT_EQ(controller.State().Score(), 10 + c.score);
        EXPECT_EQ(controller.State().BestScore(), c.expectedBest);
        EXPECT_EQ(controller.State().GamesPlayed(), c.expectedGames);
        const std::vector<std::string> expected =
            c.bestChanged ? std::vector<std::string>{"Before", "Best", "After"} : std::vector<std::string>{"Before", "After"};
        EXPECT_EQ(order, expected);
    }
}

TEST_F(SaveControllerTest, TotalsAddUpAndChainsKeepTheMaximum)
{
    SaveController controller(m_manager);
    // The longer collected chain is in the first run (4 against 3) and the longer killed chain in
    // the second (5 against 2). Keeping simply the first or the last value would therefore fail
    // one of the two checks.
    GameplayStats first = MakeRun(GameplayType::Level, 5, 3, 1);
    first.SetLongestChainCollected(4);
    first.SetLongestChainKilled(2);
    first.SetRotations(7);
    GameplayStats second = MakeRun(GameplayType::Survival, 6, 2, 0);
    second.SetLongestChainCollected(3);
    second.SetLongestChainKilled(5);
    second.SetRotations(1);
    second.SetBonusKilled(2);
    second.SetEnemiesKilled(4);
    controller.RegisterGameplayStats(first);
    controller.RegisterGameplayStats(second);
    const State& state = controller.State();
    EXPECT_EQ(state.Score(), 11);
    EXPECT_EQ(state.BonusCollected(), 5);
    EXPECT_EQ(state.BonusKilled(), 2);
    EXPECT_EQ(state.EnemiesKilled(), 4);
    EXPECT_EQ(state.Rotations(), 8);
    EXPECT_EQ(state.Deaths(), 1);
    EXPECT_EQ(state.LongestChainCollected(), 4);
    EXPECT_EQ(state.LongestChainKilled(), 5);
}

TEST_F(SaveControllerTest, LoginDaysCountWholeDaysAndIgnoreAClockGoingBackwards)
{
    struct Step
    {
        std::int64_t timestamp;
        int days;
        std::int64_t last;
        bool loggedIn;
    };
    // Days are measured from the last login that counted, and that timestamp moves only when a day
    // is added. The try at 500 + 86399 leaves it at 500, so one second later a day is complete.
    // The last step comes two days after the previous counted login, yet adds a single day. For
    // INT64_MIN, a plain subtraction of the stored timestamp would overflow.
    const Step steps[] = {
        {500, 1, 500, true},                 // never logged in: the first day whatever the time
        {500 + 86399, 1, 500, false},        // one second short of a day
        {500 + 86400, 2, 500 + 86400, true}, // a full day later
        {100, 2, 500 + 86400, false},        // the clock went backwards
        {INT64_MIN, 2, 500 + 86400, false},  // far backwards, without overflow
        {500 + 3 * 86400, 3, 500 + 3 * 86400, true},
    };
    SaveController controller(m_manager);
    int dailyLogins = 0;
    // This event belongs to the State and LoggedIn to the controller. Both have to fire for the
    // same steps.
    controller.State().DailyLogin().Add([&] { ++dailyLogins; });
    int expectedDaily = 0;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.timestamp);
        int loggedIn = 0;
        // The handler refers to a counter that lives for one step, so it is removed again before
        // the step ends.
        const auto token = controller.LoggedIn.Add([&] { ++loggedIn; });
        const int writes = Writes(controller);
        controller.LogInAt(step.timestamp);
        controller.LoggedIn.Remove(token);
        expectedDaily += step.loggedIn ? 1 : 0;
        EXPECT_EQ(controller.State().DaysLoggedIn(), step.days);
        EXPECT_EQ(controller.LastLoginTimestamp(), step.last);
        EXPECT_EQ(loggedIn, step.loggedIn ? 1 : 0);
        EXPECT_EQ(dailyLogins, expectedDaily);
        // A login that adds no day still writes once.
        EXPECT_EQ(Writes(controller), writes + 1) << "every call saves";
    }
}

TEST_F(SaveControllerTest, UnlockAndLockRanges)
{
    SaveController controller(m_manager);
    std::vector<int> unlocked;
    controller.SkinUnlocked.Add([&](Skinnable kind, int id) {
        if (kind == Skinnable::Bonus)
            unlocked.push_back(id);
    });
    int writes = Writes(controller);
    // The end of the range is excluded, so 0 to 5 covers ids 0 to 4.
    controller.UnlockSkins(Skinnable::Bonus, 0, 5);
    EXPECT_EQ(unlocked, (std::vector<int>{1, 2, 3, 4})) << "0 is unlocked already";
    // One save per new id; saves that wait for the writer are replaced by newer ones.
    EXPECT_GE(Writes(controller), writes + 1);
    EXPECT_EQ(SaveController(m_manager).GetUnlockedSkinsCount(Skinnable::Bonus), 5);
    writes = Writes(controller);
    // From 3 to 3 is an empty range, and skin 2 was unlocked above.
    controller.UnlockSkins(Skinnable::Bonus, 3, 3);
    controller.UnlockSkin(Skinnable::Bonus, 2);
    EXPECT_EQ(Writes(controller), writes) << "empty ranges and known ids save nothing";

    controller.SelectSkin(Skinnable::Bonus, 3);
    // Covers 0, 1 and 2, but the default skin 0 stays unlocked, so only 1 and 2 go.
    controller.LockSkins(Skinnable::Bonus, 0, 3);
    EXPECT_EQ(controller.GetUnlockedSkins(Skinnable::Bonus), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(controller.GetSelectedSkinId(Skinnable::Bonus), 3) << "outside the locked range";
    // A start below zero is accepted. This range includes the selected skin 3, so the selection
    // falls back to 0.
    controller.LockSkins(Skinnable::Bonus, -2, 5);
    EXPECT_EQ(controller.GetUnlockedSkins(Skinnable::Bonus), (std::vector<int>{0}));
    EXPECT_EQ(controller.GetSelectedSkinId(Skinnable::Bonus), 0);

    controller.UnlockSkin(Skinnable::Eye, 6);
    controller.SelectSkin(Skinnable::Eye, 6);
    writes = Writes(controller);
    controller.LockSkin(Skinnable::Eye, 0);
    EXPECT_EQ(Writes(controller), writes) << "the default skin never locks";
    // Locking a single selected skin resets the selection just as locking a range does.
    controller.LockSkin(Skinnable::Eye, 6);
    EXPECT_FALSE(controller.IsSkinUnlocked(Skinnable::Eye, 6));
    EXPECT_EQ(controller.GetSelectedSkinId(Skinnable::Eye), 0);
}

TEST_F(SaveControllerTest, SelectingSkins)
{
    SaveController controller(m_manager);
    std::vector<std::pair<Skinnable, int>> changes;
    controller.SelectedSkinChanged.Add([&](Skinnable kind, int id) { changes.emplace_back(kind, id); });
    const int writes = Writes(controller);
    // Only skin 0 is unlocked in a fresh save, so this request changes nothing and writes nothing.
    controller.SelectSkin(Skinnable::Enemy, 1);
    EXPECT_EQ(Writes(controller), writes) << "a locked skin is ignored";
    controller.SelectSkin(Skinnable::Enemy, 0);
    EXPECT_EQ(Writes(controller), writes + 1) << "the selected skin again saves";
    // Neither the ignored request nor selecting the current skin again counts as a change. The
    // first entry appears once skin 1 is unlocked and selected.
    EXPECT_TRUE(changes.empty());
    controller.UnlockSkin(Skinnable::Enemy, 1);
    controller.SelectSkin(Skinnable::Enemy, 1);
    EXPECT_EQ(changes, (std::vector<std::pair<Skinnable, int>>{{Skinnable::Enemy, 1}}));
    EXPECT_EQ(controller.State().EnemySkinIndex(), 1);
}

TEST_F(SaveControllerTest, CompletingLevels)
{
    SaveController controller(m_manager);
    Level level;
    level.SetId(4);
    int completed = 0;
    controller.LevelCompleted.Add([&](const Level& done, GameplayMode mode) {
        EXPECT_EQ(done.Id(), 4);
        EXPECT_EQ(mode, GameplayMode::Spiral);
        ++completed;
    });
    controller.CompleteLevel(&level, GameplayMode::Spiral);
    // Completing the same level in the same mode again raises no second event and does not add to
    // the count.
    controller.CompleteLevel(&level, GameplayMode::Spiral);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(controller.IsLevelComplete(&level, GameplayMode::Spiral));
    EXPECT_FALSE(controller.IsLevelComplete(&level, GameplayMode::Normal));
    // Called without a mode, the count takes in Spiral levels too, while completion itself is
    // asked per mode.
    EXPECT_EQ(controller.GetCompletedLevelCount(), 1);
    LogCapture log;
    // A null level is answered with false and an error in the log rather than a crash.
    EXPECT_FALSE(controller.IsLevelComplete(nullptr, GameplayMode::Normal));
    EXPECT_TRUE(log.Contains(LogType::Error, "Level was null"));
}

TEST_F(SaveControllerTest, ALoadedSaveMissingEntriesIsCompletedWithoutLosingAnything)
{
    Engine::Paths::SetPersistentDataFolder(m_folder.Data());
    // With encryption off, the test can write the save as readable JSON.
    Moltrask::Persistence::StateManagerConfiguration::SetEncryptData(false);
    // Leaves out most entries, including whole skin kinds and the completed levels, and adds one
    // that the State does not know. None of this may count as damage.
    TemporaryDataFolder::Write(SavePath(),
                               R"({"m_score": 9, "m_unlockedSkins": {"Eye": [0, 1]}, "m_future": true})");
    SaveController controller(m_manager);
    EXPECT_EQ(controller.State().Score(), 9);
    EXPECT_EQ(controller.State().SkinsUnlockedCount(), 2);
    // A kind missing from the file loads with no unlocked skins. The total of 2 above comes from
    // the Eye list alone.
    EXPECT_EQ(controller.GetUnlockedSkinsCount(Skinnable::Thorn), 0);
    EXPECT_EQ(controller.GetCompletedLevelCount(GameplayMode::Spiral), 0);
    Level level;
    // The file had no list of completed levels, so this also checks that one is there to add to,
    // and that it is saved.
    controller.CompleteLevel(&level, GameplayMode::Normal);
    controller.Flush();
    EXPECT_EQ(SaveController(m_manager).GetCompletedLevelCount(), 1);
}

// A save that selects a skin it has not unlocked loads with the default skin selected, the one the
// field draws; the unlocked ones stay selected, nothing is lost and loading writes nothing.
TEST_F(SaveControllerTest, ASelectedSkinThatIsLockedLoadsAsTheDefault)
{
    Engine::Paths::SetPersistentDataFolder(m_folder.Data());
    Moltrask::Persistence::StateManagerConfiguration::SetEncryptData(false);
    // Eye selects 3 with 0 and 1 unlocked, and Enemy selects 2 with only 0 unlocked, so both fall
    // back. Bonus selects 1, which is unlocked, and keeps it. Thorn has no list at all and selects
    // the default.
    TemporaryDataFolder::Write(SavePath(), R"({"m_eyeSkinIndex": 3, "m_bonusSkinIndex": 1, "m_enemySkinIndex": 2,
        "m_thornSkinIndex": 0, "m_unlockedSkins": {"Eye": [0, 1], "Bonus": [0, 1], "Enemy": [0]}})");
    SaveController controller(m_manager);
    EXPECT_EQ(controller.GetSelectedSkinId(Skinnable::Eye), 0);
    EXPECT_EQ(controller.GetSelectedSkinId(Skinnable::Bonus), 1);
    EXPECT_EQ(controller.GetSelectedSkinId(Skinnable::Enemy), 0);
    EXPECT_EQ(controller.GetSelectedSkinId(Skinnable::Thorn), 0);
    // Two for Eye, two for Bonus and one for Enemy: correcting the selection unlocks nothing.
    EXPECT_EQ(controller.State().SkinsUnlockedCount(), 5);
    // The file above was written by the test helper and not through m_files, so 0 means the
    // controller wrote nothing.
    EXPECT_EQ(Writes(controller), 0);
}

// A save from before levels kept their bests loads with none and keeps the rest; a best is kept
// per level and mode, only a higher score replaces it, and it is written at once (last in the
// file, so an older build still reads the save).
TEST_F(SaveControllerTest, LevelBestsComeToOldSavesAndOnlyAHigherScoreReplacesOne)
{
    Engine::Paths::SetPersistentDataFolder(m_folder.Data());
    Moltrask::Persistence::StateManagerConfiguration::SetEncryptData(false);
    TemporaryDataFolder::Write(SavePath(), R"({"m_bestScore": 70, "m_levelsCompleted": {"Normal": [3]}})");
    Level three;
    three.SetId(3);
    Level four;
    four.SetId(4);
    {
        SaveController controller(m_manager);
        // Level 3 is completed but has no recorded best. The two are stored separately, and the
        // missing best is empty, not 0.
        EXPECT_FALSE(controller.LevelBest(three, GameplayMode::Normal).has_value());
        EXPECT_TRUE(controller.IsLevelComplete(&three, GameplayMode::Normal));
        const int writes = Writes(controller);
        EXPECT_TRUE(controller.RecordLevelScore(three, GameplayMode::Normal, 42));
        EXPECT_EQ(Writes(controller), writes + 1);
        // An equal score is refused like a lower one, and neither refusal causes a write.
        EXPECT_FALSE(controller.RecordLevelScore(three, GameplayMode::Normal, 42));
        EXPECT_FALSE(controller.RecordLevelScore(three, GameplayMode::Normal, 17));
        EXPECT_EQ(Writes(controller), writes + 1);
        // A score of 0 is a valid first best: anything beats having none. The best of 42 for the
        // same level in Normal does not stand in its way.
        EXPECT_TRUE(controller.RecordLevelScore(three, GameplayMode::Spiral, 0));
        EXPECT_TRUE(controller.RecordLevelScore(four, GameplayMode::Normal, 9));
        controller.Flush();
    }
    const std::string stored = TemporaryDataFolder::Read(SavePath());
    EXPECT_GT(stored.find("\"m_levelBests\""), stored.find("\"m_lastLoginTimestamp\"")) << stored;
    SaveController again(m_manager);
    EXPECT_EQ(again.LevelBest(three, GameplayMode::Normal), 42);
    EXPECT_EQ(again.LevelBest(three, GameplayMode::Spiral), 0);
    EXPECT_EQ(again.LevelBest(four, GameplayMode::Normal), 9);
    EXPECT_FALSE(again.LevelBest(four, GameplayMode::Spiral).has_value());
    EXPECT_EQ(again.BestScore(), 70);
    EXPECT_TRUE(again.IsLevelComplete(&three, GameplayMode::Normal));
}

// A session played while the stored progress could not be read adds its level bests to it.
TEST(State, AbsorbingASessionKeepsTheHigherBestOfEachLevel)
{
    State stored;
    stored.RaiseLevelBest(GameplayMode::Normal, 3, 42);
    stored.RaiseLevelBest(GameplayMode::Normal, 5, 10);
    State session;
    session.Reset();
    session.RaiseLevelBest(GameplayMode::Normal, 3, 30);
    session.RaiseLevelBest(GameplayMode::Normal, 5, 12);
    session.RaiseLevelBest(GameplayMode::Spiral, 1, 7);
    // Each level and mode is merged by maximum: 42 against 30 stays 42, 10 against 12 becomes 12,
    // and the Spiral best that was not stored is taken over as 7.
    stored.Absorb(session, SaveController::kSecondsPerDay);
    EXPECT_EQ(stored.LevelBest(GameplayMode::Normal, 3), 42);
    EXPECT_EQ(stored.LevelBest(GameplayMode::Normal, 5), 12);
    EXPECT_EQ(stored.LevelBest(GameplayMode::Spiral, 1), 7);
}

TEST(State, RejectsValuesThatDoNotFit)
{
    // Covers numbers that are one past the 64-bit maximum, negative, fractional or too large for
    // the day count: 4294967296 is 2 to the power of 32 and would turn into 0 if cut to 32 bits.
    // The rest have unknown names, the wrong kind of container, or level keys that are not
    // entirely digits, such as "3x", which a lenient parser would read as 3.
    const char* documents[] = {
        R"({"m_score": 9223372036854775808})",
        R"({"m_score": -1})",
        R"({"m_deaths": -2147483648})",
        R"({"m_daysLoggedIn": 4294967296})",
        R"({"m_score": 1.5})",
        R"({"m_unlockedSkins": {"Hat": [0]}})",
        R"({"m_levelsCompleted": {"Normal": ["1"]}})",
        R"({"m_levelBests": {"Normal": {"3": -1}}})",
        R"({"m_levelBests": {"Normal": {"three": 4}}})",
        R"({"m_levelBests": {"Normal": {"3x": 4}}})",
        R"({"m_levelBests": {"Sideways": {"3": 4}}})",
        R"({"m_levelBests": {"Normal": [4]}})",
        R"({"m_levelBests": [4]})",
        R"([1, 2])",
    };
    for (const char* document : documents)
        EXPECT_ANY_THROW(nlohmann::ordered_json::parse(document).get<State>()) << document;
}

TEST_F(SaveControllerTest, AnOutsizedOrImpossibleSaveIsDamageAndTheBackupIsUsed)
{
    // Balanced brackets, so the text is well-formed JSON. Code that recurses once per level could
    // run out of stack at this depth.
    const std::string deepArrays = std::string(30000, '[') + std::string(30000, ']');
    std::string deepObjects;
    for (int i = 0; i < 30000; ++i)
        deepObjects += "{\"m_score\":";
    // Puts the number 1 at the innermost place and then closes all 30,000 objects, again giving
    // well-formed JSON.
    deepObjects += "1" + std::string(30000, '}');
    const struct
    {
        const char* name;
        std::string plain;
    } cases[] = {
        {"arrays 30,000 deep", deepArrays},
        {"objects 30,000 deep", deepObjects},
        {"five megabytes", "{\"m_score\": 1, \"pad\": \"" + std::string(5u << 20, 'x') + "\"}"},
        {"a negative total", R"({"m_score": -5})"},
        {"a negative count of games", R"({"m_gamesPlayed": -1})"},
        {"a total beyond 64 bits", R"({"m_rotations": 18446744073709551615})"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        TemporaryDataFolder folder;
        CryptographyInstaller(CryptographyInstaller::LoadSettings(InstalledCryptography())).Install();
        {
            SaveController controller(m_manager);
            controller.RegisterGameplayStats(MakeRun(GameplayType::Survival, 77, 5));
        }
        // Encrypted with the installed settings, so decryption succeeds and the save has to be
        // refused because of its content.
        const auto encrypted = Moltrask::Persistence::StateManagerConfiguration::Crypter()->EncryptString(c.plain);
        const std::string bytes(encrypted.begin(), encrypted.end());
        TemporaryDataFolder::Write(folder.Data() / "Save", bytes);

        SaveController reloaded(m_manager);
        EXPECT_EQ(reloaded.State().BestScore(), 77);
        EXPECT_EQ(reloaded.State().BonusCollected(), 5);
        // Falling back to the backup counts as a successful load, so no failure is left standing.
        EXPECT_FALSE(reloaded.CurrentFailure());
        EXPECT_EQ(TemporaryDataFolder::Read(folder.Data() / "Save.damaged-1"), bytes);
    }
}

TEST_F(SaveControllerTest, LifetimeTotalsSaturateInsteadOfWrapping)
{
    Moltrask::Persistence::StateManagerConfiguration::SetEncryptData(false);
    // The score is 7 below the 64-bit maximum, deaths are already at it, and the days are at the
    // 32-bit maximum. Games and rotations are at the 32-bit maximum as well, but are kept in 64
    // bits and may pass it.
    TemporaryDataFolder::Write(SavePath(), R"({"m_score": 9223372036854775800, "m_gamesPlayed": 2147483647,
        "m_rotations": 2147483647, "m_deaths": 9223372036854775807, "m_daysLoggedIn": 2147483647,
        "m_lastLoginTimestamp": 0})");
    SaveController controller(m_manager);
    GameplayStats run = MakeRun(GameplayType::Survival, 100, 0, 1);
    run.SetRotations(3);
    controller.RegisterGameplayStats(run);
    // Ten days after the stored login at 0, so a day would be added if there were room.
    controller.LogInAt(10 * SaveController::kSecondsPerDay);
    const State& state = controller.State();
    // Adding 100 with only 7 left stops at the maximum. The games go on to 2147483648, and the
    // rotations gain 3 and reach 2147483650.
    EXPECT_EQ(state.Score(), INT64_MAX);
    EXPECT_EQ(state.GamesPlayed(), 2147483648);
    EXPECT_EQ(state.Rotations(), 2147483650);
    EXPECT_EQ(state.Deaths(), INT64_MAX);
    EXPECT_EQ(state.DaysLoggedIn(), INT32_MAX);
    controller.Flush();
    // Loading rejects numbers that do not fit, so the capped values must still be ones it accepts,
    // or the game would treat its own save as damaged.
    const SaveController reloaded(m_manager);
    EXPECT_EQ(reloaded.State().Score(), INT64_MAX) << "every value the game writes reads back";
    EXPECT_EQ(reloaded.State().GamesPlayed(), 2147483648);
}

// A save that exists but cannot be read is not damaged: nothing may replace it.
TEST_F(SaveControllerTest, AReadErrorKeepsBothFilesAndTheNextSaveTriesAgain)
{
    for (const int error : {EIO, EACCES})
    {
        SCOPED_TRACE(std::strerror(error));
        TemporaryDataFolder folder;
        CryptographyInstaller(CryptographyInstaller::LoadSettings(InstalledCryptography())).Install();
        {
            SaveController controller(m_manager);
            controller.RegisterGameplayStats(MakeRun(GameplayType::Survival, 55, 4));
            controller.UnlockSkin(Skinnable::Eye, 3);
        }
        const std::filesystem::path save = folder.Data() / "Save";
        const std::filesystem::path backup = folder.Data() / "Save.bak";
        const std::string saveBytes = TemporaryDataFolder::Read(save);
        const std::string backupBytes = TemporaryDataFolder::Read(backup);
        bool failing = true;
        // Returns the error number to report, or 0 to let the read go ahead. Only the save itself
        // fails: the backup stays readable, yet must not be loaded in its place.
        m_files.SetReadFailureInjector(
            [&](const std::filesystem::path& path) { return failing && path.filename() == "Save" ? error : 0; });

        SaveController controller(m_manager);
        std::vector<std::string> failures;
        int recovered = 0;
        controller.SaveFailed.Add([&](const std::string& reason) { failures.push_back(reason); });
        controller.SavingRecovered.Add([&] { ++recovered; });
        // Loading fails inside the constructor, before a handler can be attached, so the failure
        // has to be available by asking for it.
        ASSERT_TRUE(controller.CurrentFailure()) << "the player is told at once";
        EXPECT_NE(controller.CurrentFailure()->find(std::strerror(error)), std::string::npos) << *controller.CurrentFailure();
        EXPECT_EQ(controller.State().BestScore(), 0) << "play goes on from a fresh state";
        controller.RegisterGameplayStats(MakeRun(GameplayType::Survival, 10, 1));
        controller.Flush();
        // The handler was attached after construction, so this one report belongs to the attempt
        // to save the new run.
        EXPECT_EQ(failures.size(), 1u);
        EXPECT_EQ(TemporaryDataFolder::Read(save), saveBytes);
        EXPECT_EQ(TemporaryDataFolder::Read(backup), backupBytes);
        // Setting the save aside is for damaged content. Here the content is fine and just out of
        // reach.
        EXPECT_FALSE(std::filesystem::exists(folder.Data() / "Save.damaged-1"));

        failing = false;
        // With reading possible again, this save first loads the stored progress, merges the
        // session into it and then writes the result.
        controller.UnlockSkin(Skinnable::Bonus, 2);
        controller.Flush();
        EXPECT_EQ(recovered, 1);
        EXPECT_FALSE(controller.CurrentFailure());
        // The injector refers to variables of this pass of the loop, while m_files lives on.
        m_files.SetReadFailureInjector({});
        const SaveController reloaded(m_manager);
        // The best is the higher of 55 and 10. The totals add up: 55 + 10 points, 4 + 1 bonuses
        // and 1 + 1 games. The skins unlocked on either side are all there.
        EXPECT_EQ(reloaded.State().BestScore(), 55) << "the stored progress, with what was played meanwhile";
        EXPECT_EQ(reloaded.State().Score(), 65);
        EXPECT_EQ(reloaded.State().BonusCollected(), 5);
        EXPECT_EQ(reloaded.State().GamesPlayed(), 2);
        EXPECT_TRUE(reloaded.IsSkinUnlocked(Skinnable::Eye, 3));
        EXPECT_TRUE(reloaded.IsSkinUnlocked(Skinnable::Bonus, 2));
    }
}

TEST_F(SaveControllerTest, ANewerSaveReplacesOneThatWaitsAndQuittingWaitsForTheLast)
{
    std::atomic<bool> release = false;
    std::atomic<int> started = 0;
    // Counts how often a temporary file is created and holds the third time until released. It
    // always returns false, so it delays a write without making it fail.
    m_files.SetFailureInjector([&](WriteStep step) {
        if (step == WriteStep::CreateTemporary && started++ == 2) // 0, 1: the fresh save and its backup
            while (!release)
                std::this_thread::yield();
        return false;
    });
    {
        SaveController controller(m_manager); // the fresh save: the first write
        controller.Flush();
        controller.RegisterGameplayStats(MakeRun(GameplayType::Survival, 1)); // held inside its write
        // Waits until the writer is inside the held write. If the loop below ran earlier, its
        // saves could replace this one while it still waited, and the number of writes would vary.
        while (started < 3)
            std::this_thread::yield();
        for (int score = 2; score <= 5; ++score)
            controller.RegisterGameplayStats(MakeRun(GameplayType::Survival, score));
        // Has to happen before the scope ends: the controller's destructor waits for the writer,
        // which would otherwise spin forever.
        release = true;
    }
    // The injector refers to this test's local variables, and the check below opens another
    // controller on the same file system.
    m_files.SetFailureInjector({});
    EXPECT_EQ(m_files.writes, 3) << "the fresh save, the held one, and only the newest of those that waited";
    // All five runs are in the total, 1 + 2 + 3 + 4 + 5, although the saves after runs 2 to 4
    // never reached the disk: each newer save contains the progress of those it replaces.
    EXPECT_EQ(SaveController(m_manager).State().Score(), 15);
}
