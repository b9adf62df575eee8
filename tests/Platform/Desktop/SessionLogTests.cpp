/*
 * Checks the log file that a session keeps of the engine's messages. Constructing a SessionLog
 * makes the folder, opens a new file, removes the oldest logs and starts the copying; destroying
 * it stops the copying. The tests therefore use scopes to end a session and read the file
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "Platform/Desktop/SessionLog.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/TemporaryFolder.h"

namespace
{
namespace fs = std::filesystem;

// An unreadable file reads as empty text, so the searches for expected lines fail with a message
// instead of an exception.
std::string ReadText(const fs::path& path) { return Engine::FileSystem::Default().ReadAll(path).value_or(""); }

} // namespace

// Every message of the engine's log lands in the file with its level, while the log is open only.
TEST(SessionLog, CopiesTheEnginesMessagesWhileItIsOpen)
{
    const Engine::TemporaryFolder folder("zarnith-log-test-");
    fs::path path;
    {
        const Engine::SessionLog log(folder.Path() / "logs");
        path = log.Path();
        EXPECT_EQ(Engine::SessionLog::ActiveDescriptor(), log.Descriptor());
        Engine::Debug::Log("started {0}", 1);
        Engine::Debug::LogWarning("Trying to load {0} from non-existent file {1}", "State", "/x/Save");
        Engine::Debug::LogError("broken");
    }
    Engine::Debug::Log("after the session");
    // With no log open there is no active descriptor, and -1 says so.
    EXPECT_EQ(Engine::SessionLog::ActiveDescriptor(), -1);
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("[info] started 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[warning] Trying to load State from non-existent file /x/Save\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[error] broken\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the session"), std::string::npos) << text;
}

// Starts keep the newest ten logs and leave other files of the folder alone.
TEST(SessionLog, KeepsTheLastTenLogs)
{
    const Engine::TemporaryFolder folder("zarnith-log-test-");
    const fs::path logs = folder.Path() / "logs";
    fs::create_directories(logs);
    // Makes logs numbered 10 to 21. With the new one that is 13, so the three oldest, 10, 11 and
    // 12, go and 13 becomes the first kept.
    for (int i = 0; i < 12; ++i)
        std::ofstream(logs / ("zarnith-2020-01-01T00-00-" + std::to_string(10 + i) + ".000-1.log")) << i;
    std::ofstream(logs / "crash-2020-01-01T00-00-00.000-1.txt") << "a report";

    const Engine::SessionLog log(logs);
    const std::vector<fs::path> kept = Engine::SessionLog::Logs(logs);
    // Asserted because back() and front() below need a list that is not empty.
    ASSERT_EQ(kept.size(), Engine::SessionLog::kKeptLogs);
    EXPECT_EQ(kept.back(), log.Path()); // the newest sorts last
    EXPECT_EQ(kept.front().filename(), "zarnith-2020-01-01T00-00-13.000-1.log");
    EXPECT_TRUE(fs::exists(logs / "crash-2020-01-01T00-00-00.000-1.txt"));
}

// A plain file stands where a parent folder is needed, so the folder cannot be created whatever
// the user's rights. The check also accepts std::filesystem::filesystem_error, which derives from
// std::runtime_error.
TEST(SessionLog, AFolderThatCannotBeMadeIsAClearError)
{
    const Engine::TemporaryFolder folder("zarnith-log-test-");
    std::ofstream(folder.Path() / "file") << "not a folder";
    EXPECT_THROW(Engine::SessionLog(folder.Path() / "file" / "logs"), std::runtime_error);
}
