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

// Turns pad buttons into keys, so a pad press reaches the game at its moment exactly as a key press
// does. The d-pad is the arrow keys (it moves the focus); every other button is a key of its own
// (KeyCode::PadA, ...), which the player's controls bind to actions. In the menus the face buttons
// and the shoulders press the focused button, as Return and Space do.
class Gamepad
{
public:
    // The layout's names ("a", "leftshoulder", "dpup", ...), in any case.
    static std::optional<GamepadButton> ButtonOfName(std::string_view name);
    // The name a player reads: "A", "LeftShoulder", "DpadUp", ...
    static std::string_view TitleOf(GamepadButton button);
    static KeyCode KeyOf(GamepadButton button);
    // The button whose own key this is; none for the keyboard's keys.
    static std::optional<GamepadButton> ButtonOf(KeyCode key);
    // A, X, Y or a shoulder: what presses the focused button.
    static bool IsPressKey(KeyCode key);
    static bool AnyPressKeyDown(const InputState& input);
    static void QueuePress(InputState& input, GamepadButton button, double unscaledTime = kInputTimeUnknown);
    static void QueueRelease(InputState& input, GamepadButton button, double unscaledTime = kInputTimeUnknown);
};
} // namespace Engine
