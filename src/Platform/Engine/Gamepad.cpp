#include "Platform/Engine/Gamepad.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine
{
namespace
{
constexpr std::array<std::string_view, 21> kNames = {
    "a",        "b",          "x",    "y",      "back",   "guide",  "start",   "leftstick", "rightstick", "leftshoulder",
    "rightshoulder", "dpup", "dpdown", "dpleft", "dpright", "misc1", "paddle1", "paddle2",   "paddle3",    "paddle4",
    "touchpad"};

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

std::optional<GamepadButton> Gamepad::ButtonOfName(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (SameIgnoringCase(kNames[i], name))
            return static_cast<GamepadButton>(i);
    return std::nullopt;
}

std::optional<KeyCode> Gamepad::KeyOf(GamepadButton button)
{
    switch (button)
    {
    case GamepadButton::A:
    case GamepadButton::X:
    case GamepadButton::Y:
    case GamepadButton::LeftShoulder:
    case GamepadButton::RightShoulder:
        return KeyCode::Space;
    case GamepadButton::B:
    case GamepadButton::Back:
        return KeyCode::Escape;
    case GamepadButton::Start:
        return KeyCode::Pause;
    case GamepadButton::RightStick:
        return KeyCode::R; // the restart key
    case GamepadButton::DpadUp:
        return KeyCode::Up;
    case GamepadButton::DpadDown:
        return KeyCode::Down;
    case GamepadButton::DpadLeft:
        return KeyCode::Left;
    case GamepadButton::DpadRight:
        return KeyCode::Right;
    default:
        return std::nullopt;
    }
}

void Gamepad::QueuePress(InputState& input, GamepadButton button, double unscaledTime)
{
    if (const std::optional<KeyCode> key = KeyOf(button))
        input.QueueKeyDown(*key, unscaledTime);
}

void Gamepad::QueueRelease(InputState& input, GamepadButton button, double unscaledTime)
{
    if (const std::optional<KeyCode> key = KeyOf(button))
        input.QueueKeyUp(*key, unscaledTime);
}
} // namespace Engine
