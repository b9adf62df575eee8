/*
 * Translates controller buttons to names, titles and key codes, and queues their presses and
 * releases in InputState as key events. A button's enum value is its index in three parallel
 * tables, so the enum and the tables must keep the same order and length. Searches by name or key
 * go the other way, turning the index found back into a button.
 */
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
constexpr std::array<std::string_view, 21> kTitles = {
    "A",       "B",        "X",        "Y",         "Back",     "Guide",   "Start",
    "LeftStick", "RightStick", "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown", "DpadLeft",
    "DpadRight", "Misc1",   "Paddle1",  "Paddle2",   "Paddle3",  "Paddle4", "Touchpad"};
// The d-pad entries, 11 to 14, are the keyboard's arrow keys, so from the key alone a d-pad press
// cannot be told from an arrow press.
constexpr std::array<KeyCode, 21> kKeys = {
    KeyCode::PadA,         KeyCode::PadB,       KeyCode::PadX,       KeyCode::PadY,          KeyCode::PadBack,
    KeyCode::PadGuide,     KeyCode::PadStart,   KeyCode::PadLeftStick, KeyCode::PadRightStick, KeyCode::PadLeftShoulder,
    KeyCode::PadRightShoulder, KeyCode::Up,     KeyCode::Down,       KeyCode::Left,          KeyCode::Right,
    KeyCode::PadMisc1,     KeyCode::PadPaddle1, KeyCode::PadPaddle2, KeyCode::PadPaddle3,    KeyCode::PadPaddle4,
    KeyCode::PadTouchpad};
constexpr KeyCode kPressKeys[] = {KeyCode::PadA, KeyCode::PadX, KeyCode::PadY, KeyCode::PadLeftShoulder,
                                  KeyCode::PadRightShoulder};

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char may hold, hence the
               // casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
} // namespace

// Only the layout's names match: "DPUP" finds index 11, DpadUp, but the title "DpadUp" finds
// nothing.
std::optional<GamepadButton> Gamepad::ButtonOfName(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (SameIgnoringCase(kNames[i], name))
            return static_cast<GamepadButton>(i);
    return std::nullopt;
}

// The value is not range-checked; it must be one of the enum's buttons.
std::string_view Gamepad::TitleOf(GamepadButton button) { return kTitles[static_cast<std::size_t>(button)]; }

KeyCode Gamepad::KeyOf(GamepadButton button) { return kKeys[static_cast<std::size_t>(button)]; }

std::optional<GamepadButton> Gamepad::ButtonOf(KeyCode key)
{
    if (key < KeyCode::PadA || key > KeyCode::PadTouchpad)
        return std::nullopt;
    // A miss is not checked for, so each key code from PadA to PadTouchpad must have its entry in
    // kKeys; otherwise the result would be 21, which is no button.
    const auto* found = std::find(kKeys.begin(), kKeys.end(), key);
    return static_cast<GamepadButton>(found - kKeys.begin());
}

bool Gamepad::IsPressKey(KeyCode key) { return std::find(std::begin(kPressKeys), std::end(kPressKeys), key) != std::end(kPressKeys); }

bool Gamepad::AnyPressKeyDown(const InputState& input)
{
    return std::any_of(std::begin(kPressKeys), std::end(kPressKeys), [&](KeyCode key) { return input.GetKeyDown(key); });
}

void Gamepad::QueuePress(InputState& input, GamepadButton button, double unscaledTime)
{
    input.QueueKeyDown(KeyOf(button), unscaledTime);
}

void Gamepad::QueueRelease(InputState& input, GamepadButton button, double unscaledTime)
{
    // Uses the same KeyOf as QueuePress, so the release ends the very key that the press put down.
    input.QueueKeyUp(KeyOf(button), unscaledTime);
}
} // namespace Engine
