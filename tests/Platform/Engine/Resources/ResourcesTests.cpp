/*
 * Checks how resource names map to files below the assets' Resources folder. The fixture writes a
 * few files into a temporary folder and points Paths at it, so Resources reads those. The tests
 * load by name, compare contents, and use LogCapture to tell a quiet miss from a refused name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Resources/Resources.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace
{
class ResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so differently named tests do not share a folder.
        // Leftovers of an aborted run are removed before new files are written.
        m_assets = fs::temp_directory_path() / ("zarnith-resources-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_assets);
        fs::create_directories(m_assets / "Resources" / "Levels");
        Paths::SetAssetsFolder(m_assets);
        Write("Resources/Level01.txt", "A0\nP\n");
        Write("Resources/TimeNames.json", "[\"Game\"]");
        Write("Resources/Both.txt", "text wins");
        Write("Resources/Both.json", "{}");
        Write("Resources/Levels/Level02.txt", "B3");
        // The length is given because the first byte is zero; without it the string would end
        // there and be empty.
        Write("Resources/Blob.bytes", std::string("\x00\xff\x10", 3));
        Write("Secret.txt", "outside");
    }
    void TearDown() override
    {
        Paths::Reset();
        fs::remove_all(m_assets);
    }
    void Write(const std::string& relative, const std::string& text)
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test loads it.
        std::ofstream(m_assets / relative, std::ios::binary) << text;
    }

    fs::path m_assets;
};
} // namespace

TEST_F(ResourcesTest, TextIsFoundByNameWithoutExtension)
{
    EXPECT_EQ(Resources::Folder(), m_assets / "Resources");
    EXPECT_EQ(Resources::LoadText("Level01"), "A0\nP\n");
    EXPECT_EQ(Resources::LoadText("TimeNames"), "[\"Game\"]");
    EXPECT_EQ(Resources::LoadText("Both"), "text wins");
    EXPECT_EQ(Resources::LoadText("Levels/Level02"), "B3");
    EXPECT_EQ(Resources::LoadText("Level01.txt"), std::nullopt); // the name carries no extension
    EXPECT_EQ(Resources::LoadText("Blob"), std::nullopt);        // binary only
}

TEST_F(ResourcesTest, BinaryPrefersBytesAndFallsBackToText)
{
    EXPECT_EQ(Resources::LoadBinary("Blob"), (std::vector<std::uint8_t>{0x00, 0xff, 0x10}));
    EXPECT_EQ(Resources::LoadBinary("TimeNames"), (std::vector<std::uint8_t>{'[', '"', 'G', 'a', 'm', 'e', '"', ']'}));
}

TEST_F(ResourcesTest, MissingIsSilentAndNamesLeavingTheFolderAreRefused)
{
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("Level99"), std::nullopt);
    EXPECT_EQ(log.Entries().size(), 0u);
    // Secret.txt does exist beside Resources, so the first two names would reach it if they were
    // followed. The error entry separates a refusal from a plain miss.
    for (const char* name : {"../Secret", "Levels/../../Secret", "/etc/passwd", "", "Levels\\Level02"})
    {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        EXPECT_TRUE(log.Contains(LogType::Error, "is not a resource name"));
    }
}
