#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Gamepad.h"
#include "Support/FrameDriver.h"

using namespace Engine;

// The layout's names, in any case, stand for the keys the game reads; the rest press nothing.
TEST(Gamepad, ButtonsStandForTheGamesKeys)
{
    const struct
    {
        const char* name;
        std::optional<KeyCode> key;
    } cases[] = {{"a", KeyCode::Space},         {"X", KeyCode::Space},         {"y", KeyCode::Space},
                 {"leftshoulder", KeyCode::Space}, {"RightShoulder", KeyCode::Space}, {"b", KeyCode::Escape},
                 {"back", KeyCode::Escape},     {"start", KeyCode::Pause},     {"dpup", KeyCode::Up},
                 {"dpdown", KeyCode::Down},     {"dpleft", KeyCode::Left},     {"DPRIGHT", KeyCode::Right},
                 {"guide", std::nullopt},       {"leftstick", std::nullopt},   {"touchpad", std::nullopt}};
    for (const auto& c : cases)
    {
        const std::optional<GamepadButton> button = Gamepad::ButtonOfName(c.name);
        ASSERT_TRUE(button.has_value()) << c.name;
        EXPECT_EQ(Gamepad::KeyOf(*button), c.key) << c.name;
    }
    for (const char* unknown : {"", "aa", "dpad", "select", "l1"})
        EXPECT_FALSE(Gamepad::ButtonOfName(unknown).has_value()) << unknown;
}

// A pad press stamped like a key press is applied in the same frame, at the same moment.
TEST(Gamepad, APressReachesTheGameInTheFrameOfAKeyPress)
{
    const struct
    {
        const char* button;
        KeyCode key;
    } cases[] = {{"a", KeyCode::Space}, {"start", KeyCode::Pause}, {"dpdown", KeyCode::Down}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.button);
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
            for (frame = 1; frame <= 3; ++frame)
                driver.Frame();
            return seen;
        };
        const auto byKey = pressed(false, c.button, c.key);
        ASSERT_EQ(byKey.size(), 1u);
        EXPECT_EQ(pressed(true, c.button, c.key), byKey);
    }
}
