#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
struct Heard
{
    std::vector<KeyCode> presses;
    std::vector<KeyCode> shortcuts;
    int escapeUps = 0;
    int pointerPresses = 0;
    int pointerUps = 0;
};

// Counts what the game's readers see, frame after frame.
void Listen(TestSupport::FrameDriver& driver, Heard& heard)
{
    InputState& input = driver.App().GetInput();
    input.KeyPressed.Add([&heard](KeyCode key) { heard.presses.push_back(key); });
    input.ShortcutPressed.Add([&heard](KeyCode key) { heard.shortcuts.push_back(key); });
    input.PointerPressed.Add([&heard](const PointerEventData&) { ++heard.pointerPresses; });
}

void Frame(TestSupport::FrameDriver& driver, Heard& heard)
{
    driver.Frame();
    heard.escapeUps += int(Input::GetKeyUp(KeyCode::Escape));
    heard.pointerUps += int(Input::GetPointerUp());
}
} // namespace

// A press under a cover is dropped with its release, even a release that comes once the cover has
// lifted; a press after it is heard as usual, and shortcuts are heard throughout.
TEST(InputCover, PressesUnderACoverAreDroppedNotKept)
{
    TestSupport::FrameDriver driver;
    InputState& input = driver.App().GetInput();
    Heard heard;
    Listen(driver, heard);

    input.Cover();
    input.QueueKeyDown(KeyCode::Escape);
    input.QueuePointerDown({10, 10});
    input.QueueKeyDown(KeyCode::F11);
    Frame(driver, heard);
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
    EXPECT_FALSE(input.GetPointer());
    input.QueueKeyUp(KeyCode::F11);
    Frame(driver, heard);
    input.Uncover();
    EXPECT_FALSE(input.IsCovered());
    input.QueueKeyUp(KeyCode::Escape);
    input.QueuePointerUp({10, 10});
    Frame(driver, heard);
    EXPECT_TRUE(heard.presses.empty());
    EXPECT_EQ(heard.escapeUps, 0);
    EXPECT_EQ(heard.pointerPresses, 0);
    EXPECT_EQ(heard.pointerUps, 0);
    EXPECT_EQ(heard.shortcuts, std::vector<KeyCode>{KeyCode::F11});

    input.QueueKeyDown(KeyCode::Escape);
    input.QueuePointerDown({10, 10});
    Frame(driver, heard);
    input.QueueKeyUp(KeyCode::Escape);
    input.QueuePointerUp({10, 10});
    Frame(driver, heard);
    EXPECT_EQ(heard.presses, std::vector<KeyCode>{KeyCode::Escape});
    EXPECT_EQ(heard.escapeUps, 1);
    EXPECT_EQ(heard.pointerPresses, 1);
    EXPECT_EQ(heard.pointerUps, 1);
}

// A key held before the cover came is let go normally under it; two covers lift one by one.
TEST(InputCover, AKeyHeldBeforeTheCoverIsReleasedAndCoversLiftByTheirOwners)
{
    TestSupport::FrameDriver driver;
    InputState& input = driver.App().GetInput();
    Heard heard;
    Listen(driver, heard);
    input.QueueKeyDown(KeyCode::Escape);
    Frame(driver, heard);
    input.Cover();
    input.Cover();
    input.QueueKeyUp(KeyCode::Escape);
    Frame(driver, heard);
    EXPECT_EQ(heard.escapeUps, 1);
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
    input.Uncover();
    EXPECT_TRUE(input.IsCovered());
    input.Uncover();
    input.Uncover(); // one lift too many changes nothing
    EXPECT_FALSE(input.IsCovered());
    input.Cover();
    EXPECT_TRUE(input.IsCovered());
}
