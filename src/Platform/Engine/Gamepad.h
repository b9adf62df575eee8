#pragma once
#include <optional>
#include <string_view>

#include "Platform/Engine/Input.h"

namespace Engine
{
// A game controller's buttons, in the order and by the names of the standard controller layout.
enum class GamepadButton : int
{
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Misc1, Paddle1, Paddle2, Paddle3, Paddle4, Touchpad
};

// Turns pad buttons into the keys the game already reads, so a pad press reaches the game exactly
// as a key press does: face buttons and shoulders tap (Space), B and Back are the back key, Start
// pauses (the back key in play), the right stick pressed in restarts (R), the d-pad moves the
// focus (arrow keys).
class Gamepad
{
public:
    // The layout's names ("a", "leftshoulder", "dpup", ...), in any case.
    static std::optional<GamepadButton> ButtonOfName(std::string_view name);
    // The key a button stands for; none for the buttons the game leaves alone.
    static std::optional<KeyCode> KeyOf(GamepadButton button);
    static void QueuePress(InputState& input, GamepadButton button, double unscaledTime = kInputTimeUnknown);
    static void QueueRelease(InputState& input, GamepadButton button, double unscaledTime = kInputTimeUnknown);
};
} // namespace Engine
