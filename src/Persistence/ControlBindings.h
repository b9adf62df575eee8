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
    Pause,
    Restart
};

// Which keys do what in play: several per action, a key to one action at most. Kept in the
// preferences as readable text, "tap=A B C; pause=Pause; restart=R", each action's keys by name
// (letters, digits "0"-"9", "Pause"). An action the text leaves out keeps its default keys.
class ControlBindings
{
public:
    static constexpr std::size_t kActions = 3;
    static constexpr std::size_t kMostText = 4096;

    // Every letter but R taps, the Pause key pauses, R restarts.
    static ControlBindings Defaults();
    // Throws std::invalid_argument saying what is wrong: an unknown action or key, an action named
    // twice, a key of two actions or too long a text. A key named twice for one action counts once.
    static ControlBindings Parse(std::string_view text);
    std::string Format() const;

    // The player's, from the preferences: damaged text is logged and the defaults hold.
    static ControlBindings Current();

    const std::vector<Engine::KeyCode>& Keys(ControlAction action) const;
    bool Has(ControlAction action, Engine::KeyCode key) const;
    // Adds the key to the action; a key another action has, or one the controls do not take, is
    // refused with the message to show.
    std::optional<std::string> Bind(ControlAction action, Engine::KeyCode key);
    void Clear(ControlAction action) { m_keys[static_cast<std::size_t>(action)].clear(); }
    // "A B C", or "none".
    std::string KeysText(ControlAction action) const;

    static const char* NameOf(ControlAction action);
    static std::optional<Engine::KeyCode> KeyNamed(std::string_view name);
    static std::string NameOf(Engine::KeyCode key);

private:
    std::array<std::vector<Engine::KeyCode>, kActions> m_keys;
};
} // namespace Zarnith
