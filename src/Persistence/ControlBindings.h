#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Input.h"

namespace Zarnith
{
enum class ControlAction
{
    Tap,
    Back,
    Pause,
    Restart
};

// Which keys and pad buttons do what: several per action, a key to one action at most. Kept in the
// preferences as readable text, "tap=A B pad:A; back=Escape pad:B; pause=Pause; restart=R", each
// action's keys by name (letters, digits "0"-"9", "Escape", "Backspace", "Pause", and "pad:" with a
// pad button but the d-pad). An action the text leaves out keeps its defaults, and one that names
// no pad button keeps its default pad buttons ("pad:none" says it has none), so a text written
// before pads could be bound reads as it did. Back always keeps a key of the keyboard: without one
// an unplugged pad would leave the player no way out of a screen.
class ControlBindings
{
public:
    static constexpr std::size_t kActions = 4;
    static constexpr std::size_t kMostText = 4096;

    // Every letter but R and a pad's A, X, Y and shoulders tap; Escape and the pad's B and Back go
    // back; the Pause key and Start pause; R and the right stick pressed in restart.
    static ControlBindings Defaults();
    // Throws std::invalid_argument saying what is wrong: an unknown action or key, an action named
    // twice, a key of two actions, back without a key or too long a text. A key named twice for one
    // action counts once.
    static ControlBindings Parse(std::string_view text);
    std::string Format() const;

    // The player's, from the preferences: damaged text is logged and the defaults hold.
    static ControlBindings Current();

    const std::vector<Engine::KeyCode>& Keys(ControlAction action) const;
    bool Has(ControlAction action, Engine::KeyCode key) const;
    // Adds the key to the action; a key another action has, or one the controls do not take, is
    // refused with the message to show.
    std::optional<std::string> Bind(ControlAction action, Engine::KeyCode key);
    // Takes the action's keys and pad buttons away, and says what became of them. Back keeps the
    // keyboard key it was given last, and a lone key of back is refused.
    std::string Clear(ControlAction action);
    // "A B C pad:A", or "none".
    std::string KeysText(ControlAction action) const;

    static const char* NameOf(ControlAction action);
    static std::optional<Engine::KeyCode> KeyNamed(std::string_view name);
    static std::string NameOf(Engine::KeyCode key);

private:
    std::array<std::vector<Engine::KeyCode>, kActions> m_keys;
};
} // namespace Zarnith
