/*
 * Starts the game with screenshot options and judges the result by the exit code, the printed text
 * and single pixels of the decoded PNG. Each test gets its own folder, which serves both as the
 * game's data folder and as the place for its pictures. A test runs the command first, checks that
 * it succeeded, and only then loads the file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include "Support/ChildProcess.h"

namespace
{
namespace fs = std::filesystem;

// Joins both output streams, so a test can look for a message without knowing which stream carries
// it.
struct CommandResult
{
    int exitCode;
    std::string output; // stdout and stderr
};

// Wraps the TestSupport function of the same name. All of stdout comes before all of stderr, so
// the joined text does not show the order in which the lines were written.
CommandResult RunGame(const std::string& arguments)
{
    const TestSupport::ProcessResult run = TestSupport::RunGame(arguments);
    return {run.exitCode, run.out + run.err};
}

class ScreenshotCommandTest : public ::testing::Test
{
protected:
    ScreenshotCommandTest()
        : m_folder(fs::temp_directory_path() /
                   // The process id too: other checkouts on the machine run the same tests at once.
                   ("zarnith-shot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "-" + std::to_string(::getpid())))
    {
        // A run that was killed never reaches the destructor, and a later process can get the same
        // id, so leftovers are cleared before the test starts.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    ~ScreenshotCommandTest() override { fs::remove_all(m_folder); }

    struct Picture
    {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba;
        // Gives red, green and blue and leaves out alpha. Pixels lie row by row from the top, four
        // bytes each: in a picture 540 wide, At(43, 43) starts at byte (43 * 540 + 43) * 4 =
        // 93052. The point must lie inside the picture, as nothing is checked here.
        std::array<int, 3> At(int x, int y) const
        {
            const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            return {p[0], p[1], p[2]};
        }
    };
    // The last argument makes stb_image deliver four channels whatever the file holds; "channels"
    // receives the file's own count and is not used. When loading fails, rgba stays empty.
    static Picture Load(const fs::path& path)
    {
        Picture picture;
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 4);
        if (data)
        {
            // Copied into the vector, so the buffer of stb_image can be freed at once and the
            // picture owns its pixels.
            picture.rgba.assign(data, data + static_cast<std::size_t>(picture.width) * picture.height * 4);
            stbi_image_free(data);
        }
        return picture;
    }

    fs::path m_folder;
};
} // namespace

TEST_F(ScreenshotCommandTest, TestCardScreenshotShowsTheCornerMarkers)
{
    const fs::path shot = m_folder / "card.png";
    const CommandResult result = RunGame("--scene TestCard --screenshot " + shot.string() + " --frames 5 --data-dir " + m_folder.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Screenshot saved: " + shot.string()), std::string::npos) << result.output;
    const Picture picture = Load(shot);
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);
    // Markers 0.8 units in from each corner of the 10-unit-wide field: 54 px a unit.
    EXPECT_EQ(picture.At(43, 43), (std::array<int, 3>{0xFF, 0x3B, 0x30}));
    // 0.8 units at 54 px are 43.2 px, hence 43 from the left and the top; the far corners are at
    // 540 - 43 = 497 and 960 - 43 = 917.
    EXPECT_EQ(picture.At(497, 43), (std::array<int, 3>{0x34, 0xC7, 0x59}));
    EXPECT_EQ(picture.At(43, 917), (std::array<int, 3>{0x0A, 0x84, 0xFF}));
    EXPECT_EQ(picture.At(497, 917), (std::array<int, 3>{0xFF, 0xD6, 0x0A}));
    EXPECT_EQ(picture.At(270, 400), (std::array<int, 3>{0x1C, 0x22, 0x33})); // inside the eye
}

TEST_F(ScreenshotCommandTest, LandscapeWindowIsPillarboxed)
{
    const fs::path shot = m_folder / "wide.png";
    const CommandResult result = RunGame("--scene TestCard --screenshot " + shot.string() +
                                         " --frames 2 --window-width 960 --window-height 540 --data-dir " +
                                         m_folder.string());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const Picture picture = Load(shot);
    ASSERT_EQ(picture.width, 960);
    // 9:16 at 540 px high is 303.75 px wide, centred: bars left and right.
    EXPECT_EQ(picture.At(100, 270), (std::array<int, 3>{0, 0, 0}));
    // The field runs from (960 - 303.75) / 2 = 328.1 to 631.9, so x = 100 and x = 860 lie in the
    // bars and x = 340 about 12 px inside the field.
    EXPECT_EQ(picture.At(860, 270), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(picture.At(340, 480), (std::array<int, 3>{0x10, 0x10, 0x18})); // the camera's background, just inside
}

TEST_F(ScreenshotCommandTest, BadCommandLinesFailWithAReason)
{
    // The messages are fragments. The first stops after "scenes: ", so adding a scene does not
    // break the case.
    const struct
    {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--scene Nowhere --headless", "Unknown scene \"Nowhere\"; scenes: "},
        {"--screenshot picture.jpg", "must end in .png"},
        {"--frames 0 --headless", "--frames"},
        {"--headless --screenshot x.png", "cannot be combined with --headless"},
        {"--press Play --headless", "--press: needs --screenshot"},
        {"--no-such-option", "no-such-option"},
    };
    for (const auto& c : cases)
    {
        const CommandResult result = RunGame(std::string(c.arguments) + " --data-dir " + m_folder.string());
        EXPECT_NE(result.exitCode, 0) << c.arguments;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << "\n" << result.output;
    }
}

TEST_F(ScreenshotCommandTest, UnwritableScreenshotPathIsReported)
{
    // A plain file stands where the path needs a folder, so file/shot.png cannot be created
    // whatever rights the user has.
    const fs::path blocker = m_folder / "file";
    std::FILE* file = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    const CommandResult result =
        RunGame("--screenshot " + (blocker / "shot.png").string() + " --frames 1 --data-dir " + m_folder.string());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("Cannot save the screenshot"), std::string::npos) << result.output;
}

// Buttons pressed on the way open a dialog for the picture; a button that is not there fails the
// command with its name.
TEST_F(ScreenshotCommandTest, PressesOpenADialogBeforeThePicture)
{
    const fs::path shot = m_folder / "popup.png";
    // Starts with a space so that --press can be put in front. The runs write to one path, so the
    // first picture must be loaded before the second run replaces it.
    const std::string common = " --scene LevelSelection --screenshot " + shot.string() + " --data-dir " + m_folder.string();
    const CommandResult plain = RunGame(common);
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    const Picture before = Load(shot);
    const CommandResult pressed = RunGame("--press 3" + common); // the label of the tile "Level 3"
    ASSERT_EQ(pressed.exitCode, 0) << pressed.output;
    const Picture popup = Load(shot);
    ASSERT_EQ(popup.width, before.width);
    // Tile 7 lies under the dialog's dark panel.
    const auto brightness = [](std::array<int, 3> c) { return c[0] + c[1] + c[2]; };
    // The sum of three channels goes from 0 to 765. Above 300 means over 100 a channel on average,
    // below 150 under 50, and the gap between them leaves room for small changes in the artwork.
    EXPECT_GT(brightness(before.At(330, 422)), 300);
    EXPECT_LT(brightness(popup.At(330, 422)), 150);

    const CommandResult missing = RunGame("--press Nowhere" + common);
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("No button \"Nowhere\" on screen"), std::string::npos) << missing.output;
}
