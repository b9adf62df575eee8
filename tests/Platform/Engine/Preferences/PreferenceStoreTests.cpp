/*
 * Checks that preferences reach a JSON file as they are set, come back in a new store on the same
 * path, and survive bad files and failed writes. Opening a second PreferenceStore plays the part
 * of a restart, so what it returns must have come from disk. The stores under test write through
 * m_files, where failures can be injected, while the checks read through FileSystem::Default() or
 * std::filesystem and so see the real state of the folder. LogCapture has to exist before the
 * action whose messages a test expects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Preferences/PreferenceStore.h"
#include "Support/FrameDriver.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace
{
class PreferenceStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test name keeps the tests of one run apart. The seed can be the same in two runs, so
        // the folder is emptied first in case an earlier run ended before TearDown.
        m_folder = fs::temp_directory_path() / ("zarnith-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_file = m_folder / "preferences.json";
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // store opens the file. Binary mode keeps the bytes as given.
    void WriteFile(const std::string& text) { std::ofstream(m_file, std::ios::binary) << text; }
    // The marker tells an absent file from an empty one.
    std::string ReadFile() const { return FileSystem::Default().ReadAll(m_file).value_or("<missing>"); }

    fs::path m_folder;
    fs::path m_file;
    FileSystem m_files;
};
} // namespace

TEST_F(PreferenceStoreTest, ValuesSurviveARestartAndMissingKeysGiveDefaults)
{
    {
        // The inner block ends this store before the next one opens the file.
        PreferenceStore store(m_file, m_files);
        EXPECT_FALSE(store.HasKey("AUDIO"));
        EXPECT_EQ(store.GetInt("AUDIO", 1), 1);
        EXPECT_TRUE(store.SetInt("AUDIO", 0));
        EXPECT_TRUE(store.SetInt("DATA_CONSENT", -1));
        // 0.1f has no exact decimal form, so the file must carry enough digits to give back the
        // same bits.
        EXPECT_TRUE(store.SetFloat("VOLUME", 0.1f));
        EXPECT_TRUE(store.SetFloat("WHOLE", 2.0f));
        // Quotes need escaping in JSON, and the non-ASCII letter must pass through unchanged.
        EXPECT_TRUE(store.SetString("NAME", "Zoë \"the\" player"));
        EXPECT_TRUE(store.SetInt("GONE", 5));
        EXPECT_TRUE(store.DeleteKey("GONE"));
    }
    PreferenceStore reopened(m_file, m_files);
    EXPECT_TRUE(reopened.HasKey("AUDIO"));
    EXPECT_EQ(reopened.GetInt("AUDIO", 1), 0);
    EXPECT_EQ(reopened.GetInt("DATA_CONSENT"), -1);
    EXPECT_EQ(reopened.GetFloat("VOLUME"), 0.1f); // bit-exact
    EXPECT_EQ(reopened.GetFloat("WHOLE"), 2.0f);
    EXPECT_EQ(reopened.GetString("NAME"), "Zoë \"the\" player");
    EXPECT_FALSE(reopened.HasKey("GONE"));
    // Another type under the key reads as the default.
    EXPECT_EQ(reopened.GetInt("NAME", 9), 9);
    EXPECT_EQ(reopened.GetString("AUDIO", "none"), "none");
}

TEST_F(PreferenceStoreTest, TheApplicationServiceUsesTheConfigFolder)
{
    // Set before the application exists, as its service takes the path from here, and reset once
    // it is gone: the folder is process-wide and would otherwise leak into later tests.
    Paths::SetPersistentDataFolder(m_folder);
    {
        TestSupport::FrameDriver driver;
        PreferenceStore& store = driver.App().GetService<PreferenceStore>();
        EXPECT_EQ(store.FilePath(), m_folder / "config" / "preferences.json");
        store.SetInt("TUTORIAL_SEEN", 1);
    }
    Paths::Reset();
    EXPECT_EQ(PreferenceStore(m_folder / "config" / "preferences.json", m_files).GetInt("TUTORIAL_SEEN"), 1);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsKeptAsideAndDefaultsAreUsed)
{
    // In turn: cut short, an array at the root, an array as a value, an integer beyond 32 bits,
    // and an empty file.
    const char* damaged[] = {"{\"AUDIO\": 1,", "[1, 2]", "{\"AUDIO\": [1]}", "{\"AUDIO\": 99999999999}", ""};
    for (const char* text : damaged)
    {
        SCOPED_TRACE(text);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        WriteFile(text);
        LogCapture log;
        PreferenceStore store(m_file, m_files);
        EXPECT_TRUE(log.Contains(LogType::Warning, "is damaged"));
        EXPECT_FALSE(store.HasKey("AUDIO"));
        EXPECT_FALSE(fs::exists(m_file));
        int kept = 0;
        // Copies are found by their content, so the check does not depend on how they are named;
        // exactly one must hold the damaged text.
        for (const auto& entry : fs::directory_iterator(m_folder))
            if (FileSystem::Default().ReadAll(entry.path()) == std::string(text))
                ++kept;
        EXPECT_EQ(kept, 1);
        // A later change starts a fresh file beside the kept one.
        EXPECT_TRUE(store.SetInt("AUDIO", 0));
        EXPECT_EQ(PreferenceStore(m_file, m_files).GetInt("AUDIO", 1), 0);
    }
}

TEST_F(PreferenceStoreTest, AFailingWriteIsReportedAndLeavesTheFileAsItWas)
{
    PreferenceStore store(m_file, m_files);
    ASSERT_TRUE(store.SetInt("AUDIO", 1));
    const std::string before = ReadFile();
    // The steps of a save in order. The live file is replaced at the final rename, so a failure at
    // any of them leaves the old content.
    for (WriteStep failing : {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::Flush, WriteStep::Rename})
    {
        m_files.SetFailureInjector([failing](WriteStep step) { return step == failing; });
        LogCapture log;
        // From the second round on memory already holds 0, so the store must try to save even when
        // the value looks unchanged; skipping it would return no failure.
        EXPECT_FALSE(store.SetInt("AUDIO", 0));
        EXPECT_TRUE(log.Contains(LogType::Error, "PreferenceStore: could not save"));
        EXPECT_EQ(ReadFile(), before);
    }
    m_files.SetFailureInjector(nullptr);
    EXPECT_EQ(store.GetInt("AUDIO"), 0); // holds for this run
    EXPECT_TRUE(store.SetInt("OTHER", 2)); // the next write carries the lost change too
    EXPECT_EQ(PreferenceStore(m_file, m_files).GetInt("AUDIO", 1), 0);
}

TEST_F(PreferenceStoreTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable)
{
    PreferenceStore store(m_file, m_files);
    ASSERT_TRUE(store.SetInt("AUDIO", 1));
    LogCapture log;
    // JSON has no notation for NaN or infinity, so writing one would damage the file for the next
    // start. The value is refused in memory too.
    EXPECT_FALSE(store.SetFloat("VOLUME", std::nanf("")));
    EXPECT_FALSE(store.SetFloat("VOLUME", INFINITY));
    EXPECT_EQ(log.Count(LogType::Error), 2u);
    EXPECT_FALSE(store.HasKey("VOLUME"));
    LogCapture reload;
    EXPECT_EQ(PreferenceStore(m_file, m_files).GetInt("AUDIO"), 1);
    EXPECT_EQ(reload.Count(LogType::Warning), 0u);
}

TEST_F(PreferenceStoreTest, AFloatTooLargeForAFloatIsThatKeysDamageOnly)
{
    // Both numbers fit a double but exceed the float limit of about 3.4e38, one on each side of
    // zero. The other keys must still load.
    const std::string text = R"({"AUDIO": 0, "VOLUME": 1e300, "NAME": "me", "GAIN": -1e39})";
    WriteFile(text);
    LogCapture log;
    PreferenceStore store(m_file, m_files);
    EXPECT_TRUE(log.Contains(LogType::Warning, "the float under \"VOLUME\" is out of range"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "the float under \"GAIN\" is out of range"));
    EXPECT_FALSE(store.HasKey("VOLUME"));
    EXPECT_EQ(store.GetInt("AUDIO", 1), 0);
    EXPECT_EQ(store.GetString("NAME"), "me");
    EXPECT_EQ(FileSystem::Default().ReadAll(m_folder / "preferences.json.damaged-1"), text) << "the evidence is kept";
    LogCapture reload;
    const PreferenceStore reopened(m_file, m_files);
    EXPECT_EQ(reopened.GetInt("AUDIO", 1), 0) << "the file was written again without the bad key";
    EXPECT_EQ(reload.Count(LogType::Warning), 0u);
}

TEST_F(PreferenceStoreTest, ADeeplyNestedOrHugeFileIsDamagedNotParsed)
{
    // Both texts are well-formed JSON, so it is their depth and size that must get them refused.
    // Parsing 100000 nested arrays recursively could exhaust the stack; the string is 2 * 2^20
    // characters, 2 MiB.
    const std::string cases[] = {"{\"AUDIO\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                                 "{\"NAME\": \"" + std::string(2u << 20, 'x') + "\"}"};
    for (const std::string& text : cases)
    {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        WriteFile(text);
        LogCapture log;
        const PreferenceStore store(m_file, m_files);
        EXPECT_TRUE(log.Contains(LogType::Warning, "is damaged"));
        EXPECT_EQ(FileSystem::Default().ReadAll(m_folder / "preferences.json.damaged-1"), text);
    }
}

TEST_F(PreferenceStoreTest, KeptInMemoryTheFileIsNeverWritten)
{
    PreferenceStore store(m_file, m_files);
    ASSERT_TRUE(store.SetInt("AUDIO", 1));
    const std::string before = ReadFile();
    store.KeepInMemory();
    // Succeeds although nothing is saved: the change counts for this run alone.
    EXPECT_TRUE(store.SetInt("AUDIO", 0));
    EXPECT_EQ(store.GetInt("AUDIO"), 0);
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(PreferenceStoreTest, DamagedCopiesKeepTheNewestFewAndNeverTheLiveFile)
{
    for (int i = 1; i <= FileSystem::kKeptAsideCopies + 3; ++i)
    {
        WriteFile("damage " + std::to_string(i));
        // Built for its effect: opening the damaged file moves it aside under the next number.
        const PreferenceStore store(m_file, m_files);
    }
    WriteFile("{\"AUDIO\": [");
    const PreferenceStore store(m_file, m_files);
    // With N copies kept, the loop makes numbers 1 to N + 3 and the last store N + 4. Numbers 5 to
    // N + 4 remain, so newest - N = 4 is the highest one that must be gone.
    const int newest = FileSystem::kKeptAsideCopies + 4;
    EXPECT_EQ(ReadFile(), "<missing>");
    EXPECT_EQ(FileSystem::Default().ReadAll(m_folder / ("preferences.json.damaged-" + std::to_string(newest))), "{\"AUDIO\": [");
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(m_folder))
        kept += entry.path().filename().string().starts_with("preferences.json.damaged-") ? 1 : 0;
    EXPECT_EQ(kept, FileSystem::kKeptAsideCopies);
    EXPECT_FALSE(fs::exists(m_folder / ("preferences.json.damaged-" + std::to_string(newest - FileSystem::kKeptAsideCopies))));
}
