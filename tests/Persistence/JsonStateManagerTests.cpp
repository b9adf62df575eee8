/*
 * Saves and loads objects and text through a JsonStateManager in a temporary folder, and checks
 * what is left on disk when files are damaged, writes fail or resources are missing. A save
 * replaces the file and then refreshes its ".bak" copy; a load that cannot read the file sets it
 * aside and turns to that copy. Failures are injected through the FileSystem the manager was built
 * on. Encryption and the reserved key prefix are static settings shared by the whole process, so
 * tests have to set them before use.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Persistence/JsonStateManager.h"
#include "Persistence/PersistenceErrors.h"
#include "Persistence/StateManagerConfiguration.h"
#include "Persistence/AesCrypter.h"
#include "Platform/Engine/Debug.h"
#include "Persistence/TemporaryDataFolder.h"

using namespace Moltrask::Persistence;
using Engine::LogCapture;
using Engine::LogType;
using Engine::WriteStep;
using TestSupport::TemporaryDataFolder;

namespace
{
struct Progress
{
    // The manager's warnings name the type by this text, as in "Trying to load Progress from
    // non-existent file".
    static constexpr const char* kTypeName = "Progress";
    int level = 0;
    std::string name;
    bool operator==(const Progress&) const = default;
};

// ordered_json keeps members in the order they are added, so level is written before name. The
// test that compares the saved text byte for byte relies on this.
void to_json(nlohmann::ordered_json& json, const Progress& progress)
{
    json = nlohmann::ordered_json{{"level", progress.level}, {"name", progress.name}};
}
// at throws on a missing member and get_to on a wrong type. A load therefore sees content of the
// wrong shape as an error, not as a half-filled object.
void from_json(const nlohmann::ordered_json& json, Progress& progress)
{
    json.at("level").get_to(progress.level);
    json.at("name").get_to(progress.name);
}

// Its only member starts with "@", the prefix the fixture reserves, so serializing it must be
// refused. Under the "$" prefix the same key would be an ordinary one.
struct Clashing
{
    static constexpr const char* kTypeName = "Clashing";
};
void to_json(nlohmann::ordered_json& json, const Clashing&) { json = {{"@type", "x"}}; }
void from_json(const nlohmann::ordered_json&, Clashing&) {}

// The crypter has to be set before the flag: SetEncryptData(true) throws a logic_error without
// one. Fixed bytes keep the key the same for every call, so files written earlier stay readable.
void EncryptWithFixedKey()
{
    Moltrask::AesCrypter::KeyBytes key{};
    key.fill(7);
    Moltrask::AesCrypter::VectorBytes iv{};
    iv.fill(9);
    StateManagerConfiguration::SetCrypter(std::make_shared<Moltrask::AesCrypter>(key, iv));
    StateManagerConfiguration::SetEncryptData(true);
}

class JsonStateManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { JsonSerializer::SetReservedKeyPrefix("@"); }
    // The prefix is static, so without this "@" would stay reserved for tests that run later in
    // the same process.
    void TearDown() override { JsonSerializer::SetReservedKeyPrefix("$"); }

    std::string PathOf(const std::string& name) const { return (m_folder.Data() / name).string(); }
    std::string Backup(const std::string& name) const { return PathOf(name) + ".bak"; }

    TemporaryDataFolder m_folder;
    Engine::FileSystem m_files;
    // Built from m_files, so it must be declared after it. Injectors that tests set on m_files
    // later still reach this manager.
    JsonStateManager m_manager{JsonSerializer{}, m_files};
};
} // namespace

TEST_F(JsonStateManagerTest, SavesPrettyOrderedJsonAndLoadsItBack)
{
    m_manager.SavePersistent("P", Progress{3, "ab"});
    // Fixes the exact layout: four spaces of indentation and no newline at the end.
    EXPECT_EQ(TemporaryDataFolder::Read(PathOf("P")), "{\n    \"level\": 3,\n    \"name\": \"ab\"\n}");
    EXPECT_EQ(m_manager.LoadPersistent<Progress>("P"), (Progress{3, "ab"}));
}

TEST_F(JsonStateManagerTest, EncryptedFilesAreWholeBlocksAndRoundTrip)
{
    EncryptWithFixedKey();
    m_manager.SavePersistent("P", Progress{5, "cd"});
    const std::string raw = TemporaryDataFolder::Read(PathOf("P"));
    EXPECT_EQ(raw.size() % 16, 0u);
    // Finding no member name in the raw bytes shows that the file was really encrypted; the round
    // trip alone would pass with plain JSON too.
    EXPECT_EQ(raw.find("level"), std::string::npos);
    EXPECT_EQ(m_manager.LoadPersistent<Progress>("P"), (Progress{5, "cd"}));
}

TEST_F(JsonStateManagerTest, MissingFileWarnsAndYieldsNothing)
{
    // Must be in scope before the load, as it can only capture what is logged while it exists.
    LogCapture log;
    EXPECT_FALSE(m_manager.LoadPersistent<Progress>("P").has_value());
    EXPECT_TRUE(log.Contains(LogType::Warning, "Trying to load Progress from non-existent file " + PathOf("P")));
}

TEST_F(JsonStateManagerTest, DamagedFileIsKeptAsideAndTheBackupIsLoaded)
{
    struct Damage
    {
        const char* name;
        std::string (*apply)(std::string);
    };
    // Each damage is meant to fail decryption or parsing. The second save is 40 bytes of JSON, 48
    // when padded, so truncation leaves 24, which is no multiple of 16. The plain JSON is well
    // formed but not encrypted, and its level 9 must not be accepted.
    const Damage damages[] = {
        {"truncated", [](std::string bytes) { return bytes.substr(0, bytes.size() / 2); }},
        {"zero-filled", [](std::string bytes) { return std::string(bytes.size(), '\0'); }},
        {"last block flipped",
         [](std::string bytes) {
             // Inverts the last 16 bytes, one whole block, and keeps the length, so the size gives
             // no hint of the damage.
             for (std::size_t i = bytes.size() - 16; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>(~bytes[i]);
             return bytes;
         }},
        {"plain JSON", [](std::string) { return std::string(R"({"level": 9, "name": "plain"})"); }},
    };
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.name);
        TemporaryDataFolder folder;
        EncryptWithFixedKey();
        const std::string path = (folder.Data() / "P").string();
        m_manager.Save(path, Progress{1, "first"});
        // The backup is refreshed after each save, so by now it also holds the second object. That
        // is why the load below expects level 2 and not the save before it.
        m_manager.Save(path, Progress{2, "second"});
        const std::string damaged = damage.apply(TemporaryDataFolder::Read(path));
        TemporaryDataFolder::Write(path, damaged);

        LogCapture log;
        EXPECT_EQ(m_manager.Load<Progress>(path), (Progress{2, "second"})) << "nothing of the last write is lost";
        EXPECT_GE(log.Count(LogType::Warning), 2u);
        EXPECT_EQ(TemporaryDataFolder::Read(path + ".damaged-1"), damaged) << "the unreadable bytes are kept";
        EXPECT_EQ(TemporaryDataFolder::Read(path), TemporaryDataFolder::Read(path + ".bak")) << "the good copy is back";
    }
}

TEST_F(JsonStateManagerTest, DamagedFileWithoutBackupYieldsNothingButIsNeverOverwritten)
{
    TemporaryDataFolder::Write(PathOf("P"), "{ not json");
    // Takes the first free name beforehand, so the newly damaged file has to go to number 2 and
    // the older one stays as it was.
    TemporaryDataFolder::Write(PathOf("P.damaged-1"), "older damage");
    EXPECT_FALSE(m_manager.LoadPersistent<Progress>("P").has_value());
    EXPECT_EQ(TemporaryDataFolder::Read(PathOf("P.damaged-1")), "older damage");
    EXPECT_EQ(TemporaryDataFolder::Read(PathOf("P.damaged-2")), "{ not json");
    // The file was moved aside, not copied, so a later save finds nothing to overwrite.
    EXPECT_FALSE(std::filesystem::exists(PathOf("P")));
}

TEST_F(JsonStateManagerTest, ContentOfTheWrongShapeCountsAsUnreadable)
{
    // Valid JSON, but level is a string, so it is from_json that fails and not the parser. The
    // file is set aside just like one that does not parse.
    TemporaryDataFolder::Write(PathOf("P"), R"({"level": "three", "name": "x"})");
    LogCapture log;
    EXPECT_FALSE(m_manager.LoadPersistent<Progress>("P").has_value());
    EXPECT_TRUE(std::filesystem::exists(PathOf("P.damaged-1")));
}

TEST_F(JsonStateManagerTest, AFailedWriteThrowsAndLeavesBothFilesByteIdentical)
{
    EncryptWithFixedKey();
    m_manager.SavePersistent("P", Progress{1, "first"});
    m_manager.SavePersistent("P", Progress{2, "second"});
    const std::string current = TemporaryDataFolder::Read(PathOf("P"));
    const std::string backup = TemporaryDataFolder::Read(Backup("P"));
    // SyncFolder is left out, because a failure there only warns and the save still counts.
    for (WriteStep step : {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::Flush, WriteStep::SyncFile,
                           WriteStep::CloseFile, WriteStep::Rename})
    {
        SCOPED_TRACE(static_cast<int>(step));
        m_files.SetFailureInjector([step](WriteStep at) { return at == step; });
        EXPECT_THROW(m_manager.SavePersistent("P", Progress{3, "third"}), IOException);
        // Cleared before the checks, so that only the save above meets the failure.
        m_files.SetFailureInjector({});
        EXPECT_EQ(TemporaryDataFolder::Read(PathOf("P")), current);
        EXPECT_EQ(TemporaryDataFolder::Read(Backup("P")), backup);
        EXPECT_EQ(m_manager.LoadPersistent<Progress>("P"), (Progress{2, "second"}));
        // Holds for each step, also those that fail after the temporary file has been created.
        EXPECT_FALSE(std::filesystem::exists(PathOf("P.tmp")));
    }
}

TEST_F(JsonStateManagerTest, ABackupThatCannotBeRefreshedOnlyWarns)
{
    m_manager.SavePersistent("P", Progress{1, "first"});
    int writes = 0;
    // The counter goes up only at a Rename, because && stops at any other step. The first rename
    // puts the file in place and the second its backup, so only the backup fails and the save does
    // not throw.
    m_files.SetFailureInjector([&writes](WriteStep at) { return at == WriteStep::Rename && ++writes == 2; });
    LogCapture log;
    m_manager.SavePersistent("P", Progress{2, "second"});
    EXPECT_TRUE(log.Contains(LogType::Warning, "Could not refresh the backup"));
    EXPECT_EQ(m_manager.LoadPersistent<Progress>("P"), (Progress{2, "second"}));
}

TEST_F(JsonStateManagerTest, AFolderThatCannotBeSyncedOnlyWarns)
{
    m_files.SetFailureInjector([](WriteStep at) { return at == WriteStep::SyncFolder; });
    LogCapture log;
    m_manager.SavePersistent("P", Progress{4, "x"});
    EXPECT_EQ(log.Count(LogType::Warning), 2u) << "the file and its backup";
    EXPECT_EQ(m_manager.LoadPersistent<Progress>("P"), (Progress{4, "x"}));
}

TEST_F(JsonStateManagerTest, AnObjectUsingAReservedKeyIsNotWritten)
{
    m_manager.SavePersistent("C", Progress{1, "kept"});
    // Taken before the refused save: the exception has to come before the file is touched.
    const std::string before = TemporaryDataFolder::Read(PathOf("C"));
    EXPECT_THROW(m_manager.Save(PathOf("C"), Clashing{}), SerializationException);
    EXPECT_EQ(TemporaryDataFolder::Read(PathOf("C")), before);
}

TEST_F(JsonStateManagerTest, ReservedMetadataMembersAreDroppedOnRead)
{
    TemporaryDataFolder::Write(PathOf("P"), R"({"@version": 2, "level": 6, "name": "n"})");
    EXPECT_EQ(m_manager.LoadPersistent<Progress>("P"), (Progress{6, "n"}));
}

TEST_F(JsonStateManagerTest, EmptyTextWithEncryptionWritesAnEmptyFile)
{
    EncryptWithFixedKey();
    m_manager.SavePersistentText("T", "");
    // The crypter answers empty input with empty output, so not even a block of padding is
    // written, and the empty file loads as empty text instead of counting as damaged.
    EXPECT_EQ(std::filesystem::file_size(PathOf("T")), 0u);
    EXPECT_EQ(m_manager.LoadPersistentText("T"), "");
}

TEST_F(JsonStateManagerTest, LoadTextMissingFileThrowsFileNotFound)
{
    // Loading text throws when the file is missing, while loading an object only warns and yields
    // nothing.
    EXPECT_THROW(m_manager.LoadPersistentText("absent"), FileNotFoundException);
}

TEST_F(JsonStateManagerTest, ResourcesAreFoundByNameWithTheExtensionCutAtTheLastDot)
{
    TemporaryDataFolder::Write(m_folder.Resources() / "TimeNames.json", "[1]");
    TemporaryDataFolder::Write(m_folder.Resources() / "Level01.txt", "A0");
    TemporaryDataFolder::Write(m_folder.Resources() / "a.b.txt", "dots");
    struct Case
    {
        const char* request;
        bool removeExtension;
        std::optional<std::string> expected;
    };
    // Resources are known by their file name without its extension. "a.b.c" is cut at the last dot
    // to "a.b" and finds a.b.txt; "TimeNames.json" left uncut matches nothing, as the resource is
    // called "TimeNames".
    const Case cases[] = {
        {"TimeNames.json", true, "[1]"},
        {"Level01", true, "A0"},
        {"Level01", false, "A0"},
        {"a.b.c", true, "dots"},
        {"TimeNames.json", false, std::nullopt},
        {"Missing", true, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_manager.LoadTextResource(c.request, c.removeExtension), c.expected) << c.request;
}

TEST_F(JsonStateManagerTest, ResourcesAreNeverDecrypted)
{
    TemporaryDataFolder::Write(m_folder.Resources() / "Start.json", R"({"level": 1, "name": "r"})");
    EncryptWithFixedKey();
    // Encryption is on but the plain resource still loads. The file lies directly in the resources
    // folder, so the "Folder/" in the request does not matter.
    EXPECT_EQ(m_manager.LoadResource<Progress>("Folder/Start.json"), (Progress{1, "r"}));
    LogCapture log;
    EXPECT_FALSE(m_manager.LoadResource<Progress>("Nothing.json").has_value());
    EXPECT_TRUE(log.Contains(LogType::Warning, "Counld not load resource Progress from resource file Nothing.json"));
}

TEST_F(JsonStateManagerTest, PersistTextResourceCopiesOnlyExistingResources)
{
    TemporaryDataFolder::Write(m_folder.Resources() / "Level02.txt", "B1");
    EXPECT_TRUE(m_manager.PersistTextResource("Level02"));
    EXPECT_EQ(m_manager.LoadPersistentText("Level02"), "B1");
    EXPECT_FALSE(m_manager.PersistTextResource("Level03"));
    EXPECT_FALSE(std::filesystem::exists(PathOf("Level03")));
}

TEST_F(JsonStateManagerTest, CopyRespectsOverwriteAndCopiesLargeFilesWhole)
{
    // Longer than the other contents used here, so a copy that stopped early would show in the
    // comparison.
    const std::string big(5000, 'q');
    TemporaryDataFolder::Write(PathOf("source"), big);
    TemporaryDataFolder::Write(PathOf("target"), "old");
    EXPECT_FALSE(m_manager.Copy(PathOf("source"), PathOf("target"), false));
    EXPECT_EQ(TemporaryDataFolder::Read(PathOf("target")), "old");
    EXPECT_TRUE(m_manager.Copy(PathOf("source"), PathOf("target"), true));
    EXPECT_EQ(TemporaryDataFolder::Read(PathOf("target")), big);
}

TEST(StateManagerConfiguration, EncryptionNeedsACrypterFirst)
{
    // Drops any crypter an earlier test has set; with one in place the call below would not throw.
    StateManagerConfiguration::Reset();
    try
    {
        StateManagerConfiguration::SetEncryptData(true);
        FAIL() << "expected an error";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Set StateManagerConfiguration.Crypter before StateManagerConfiguration.EncryptData");
    }
    // The flag is already true although the call threw, so the Reset after it is needed to keep
    // encryption from staying on for later tests.
    EXPECT_TRUE(StateManagerConfiguration::EncryptData());
    StateManagerConfiguration::Reset();
}
