/*
 * Checks how pad buttons are looked up and how a pad press travels through the input queue. Names
 * turn into buttons, buttons into key codes and titles, and the pad's own key codes back into
 * buttons. The second test plays the same script on two fresh drivers, once with a queued key and
 * once with a queued pad button, and compares what the KeyPressed handlers recorded.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Gamepad.h"
#include "Support/FrameDriver.h"

using namespace Engine;

// The layout's names, in any case, name the buttons; the d-pad is the arrow keys and every other
// button a key of its own, which leads back to its button and its title.
TEST(Gamepad, ButtonsAreKeysOfTheirOwnButTheDpad)
{
    const struct
    {
        const char* name;
        KeyCode key;
        const char* title;
    } cases[] = {{"a", KeyCode::PadA, "A"},
                 {"X", KeyCode::PadX, "X"},
                 {"RightShoulder", KeyCode::PadRightShoulder, "RightShoulder"},
                 {"b", KeyCode::PadB, "B"},
                 {"back", KeyCode::PadBack, "Back"},
                 {"start", KeyCode::PadStart, "Start"},
                 {"guide", KeyCode::PadGuide, "Guide"},
                 {"rightstick", KeyCode::PadRightStick, "RightStick"},
                 {"paddle4", KeyCode::PadPaddle4, "Paddle4"},
                 {"touchpad", KeyCode::PadTouchpad, "Touchpad"},
                 {"dpup", KeyCode::Up, "DpadUp"},
                 {"DPRIGHT", KeyCode::Right, "DpadRight"}};
    for (const auto& c : cases)
    {
        const std::optional<GamepadButton> button = Gamepad::ButtonOfName(c.name);
        // The button is dereferenced below, so an unknown name has to end the test here.
        ASSERT_TRUE(button.has_value()) << c.name;
        EXPECT_EQ(Gamepad::KeyOf(*button), c.key) << c.name;
        EXPECT_EQ(Gamepad::TitleOf(*button), c.title);
        // Only codes from PadA upwards lead back to a button. The d-pad rows skip this check:
        // "dpup" gives KeyCode::Up, for which ButtonOf is expected to be empty further down.
        if (c.key >= KeyCode::PadA)
            EXPECT_EQ(Gamepad::ButtonOf(c.key), button) << c.name;
    }
    EXPECT_FALSE(Gamepad::ButtonOf(KeyCode::Up).has_value());
    EXPECT_FALSE(Gamepad::ButtonOf(KeyCode::Other).has_value());
    for (const char* unknown : {"", "aa", "dpad", "select", "l1"})
        EXPECT_FALSE(Gamepad::ButtonOfName(unknown).has_value()) << unknown;
    // What presses the focused button in the menus.
    for (KeyCode key : {KeyCode::PadA, KeyCode::PadX, KeyCode::PadY, KeyCode::PadLeftShoulder, KeyCode::PadRightShoulder})
        EXPECT_TRUE(Gamepad::IsPressKey(key));
    for (KeyCode key : {KeyCode::PadB, KeyCode::PadStart, KeyCode::Space})
        EXPECT_FALSE(Gamepad::IsPressKey(key));
}

// A pad press stamped like a key press is applied in the same frame, at the same moment.
TEST(Gamepad, APressReachesTheGameInTheFrameOfAKeyPress)
{
    const struct
    {
        const char* button;
        KeyCode key;
    } cases[] = {{"a", KeyCode::PadA}, {"start", KeyCode::PadStart}, {"dpdown", KeyCode::Down}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
        // Each run builds its own driver, so both start from the same clock and input state and
        // their frames and moments can be compared exactly.
        const auto pressed = [](bool pad, const char* button, KeyCode key) {
            TestSupport::FrameDriver driver;
            std::vector<std::pair<int, double>> seen; // frame, moment
            int frame = 0;
            driver.App().GetInput().KeyPressed.Add([&](KeyCode code) {
                if (code == key)
                    seen.emplace_back(frame, driver.App().GetTime().UnscaledTime());
            });
            driver.Frames(3);
            const double at = driver.App().GetTime().UnscaledTime() + 0.004;
            if (pad)
                Gamepad::QueuePress(driver.App().GetInput(), *Gamepad::ButtonOfName(button), at);
            else
                driver.App().GetInput().QueueKeyDown(key, at);
            // The handler captures this counter by reference, so it notes the frame, 1 to 3, in
            // which the press was heard; 0 would mean it came before these frames ran.
            for (frame = 1; frame <= 3; ++frame)
                driver.Frame();
            return seen;
        };
        const auto byKey = pressed(false, c.button, c.key);
        // Without this check, two runs that heard nothing would compare equal and the test would
        // pass.
        ASSERT_EQ(byKey.size(), 1u);
        EXPECT_EQ(pressed(true, c.button, c.key), byKey);
    }
}
