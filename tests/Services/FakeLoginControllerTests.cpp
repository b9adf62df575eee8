/*
 * Feeds key presses through the driver's input and checks the login days in the save after each
 * combination.
 */
#include <gtest/gtest.h>

#include "Services/FakeLoginController.h"
#include "Services/OnlineServicesFixture.h"

using namespace Zarnith;
using Engine::KeyCode;

namespace
{
class FakeLoginControllerTest : public ::testing::Test, protected TestSupport::OnlineServicesFixture
{
protected:
    // One frame with these keys going down (and Left Control held when asked), then released.
    void Press(KeyCode key, bool control)
    {
        Engine::InputState& input = driver.App().GetInput();
        if (control)
            input.QueueKeyDown(KeyCode::LeftControl);
        input.QueueKeyDown(key);
        // Queued keys take effect in a frame, so Tick comes after it, while the key is still down.
        // The release gets a frame of its own, so that the next Press is a new one.
        driver.Frame();
        cheat.Tick();
        input.QueueKeyUp(key);
        if (control)
            input.QueueKeyUp(KeyCode::LeftControl);
        driver.Frame();
    }

    FakeLoginController cheat{save};
};

TEST_F(FakeLoginControllerTest, ControlWithUpOrDownChangesTheLoginDaysNeverBelowZero)
{
    Press(KeyCode::Up, false);
    EXPECT_EQ(save.State().DaysLoggedIn(), 0) << "Up alone is not the shortcut";
    Press(KeyCode::Up, true);
    Press(KeyCode::Up, true);
    EXPECT_EQ(save.State().DaysLoggedIn(), 2);
    // Three steps down from 2 give 1, 0 and again 0.
    for (int i = 0; i < 3; ++i)
        Press(KeyCode::Down, true);
    EXPECT_EQ(save.State().DaysLoggedIn(), 0);
}
} // namespace
