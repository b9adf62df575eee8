/*
 * Holds which keys and pad buttons trigger each of four actions, and converts that table to and
 * from one line of text. Parse starts from the defaults, lets each entry replace one action's
 * keys, then checks the whole table for a key shared by two actions and for a back without a
 * keyboard key. Bind and Clear keep the same two rules while changing only the object in memory.
 * Current parses the stored preference afresh at each call.
 */
#include "Persistence/ControlBindings.h"

#include <algorithm>
#include <stdexcept>

#include "Persistence/Preferences.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Gamepad.h"

namespace Zarnith
{
namespace
{
using Engine::KeyCode;

// Parse, Format and the clash checks walk this list, and Format writes in its order. A new action
// needs an entry here, a name in NameOf, keys in DefaultKeys and a larger kActions, since IndexOf
// uses the enum value as an array index.
constexpr ControlAction kAllActions[] = {ControlAction::Tap, ControlAction::Back, ControlAction::Pause,
                                         ControlAction::Restart};
constexpr std::string_view kPadPrefix = "pad:";
constexpr std::string_view kNoPad = "pad:none";

std::size_t IndexOf(ControlAction action) { return static_cast<std::size_t>(action); }

bool IsPad(KeyCode key) { return Engine::Gamepad::ButtonOf(key).has_value(); }

std::vector<KeyCode> DefaultKeys(ControlAction action)
{
    switch (action)
    {
    case ControlAction::Tap:
    {
        std::vector<KeyCode> keys;
        // R is left out because restart holds it by default; with it here, Parse would find a
        // clash even in an empty text. The cast counts on A to Z having consecutive key codes.
        for (int letter = 0; letter < 26; ++letter)
            if ('A' + letter != 'R')
                keys.push_back(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + letter));
        keys.insert(keys.end(), {KeyCode::PadA, KeyCode::PadX, KeyCode::PadY, KeyCode::PadLeftShoulder,
                                 KeyCode::PadRightShoulder});
        return keys;
    }
    case ControlAction::Back: return {KeyCode::Escape, KeyCode::PadB, KeyCode::PadBack};
    case ControlAction::Pause: return {KeyCode::Pause, KeyCode::PadStart};
    case ControlAction::Restart: return {KeyCode::R, KeyCode::PadRightStick};
    }
    return {};
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}
} // namespace

const char* ControlBindings::NameOf(ControlAction action)
{
    switch (action)
    {
    case ControlAction::Tap: return "tap";
    case ControlAction::Back: return "back";
    case ControlAction::Pause: return "pause";
    case ControlAction::Restart: return "restart";
    }
    return "tap";
}

// Names match exactly, case included: "C" gives KeyCode::A + 2 and "7" gives Alpha0 + 7, while "c"
// gives nothing.
std::optional<KeyCode> ControlBindings::KeyNamed(std::string_view name)
{
    if (name == "Pause")
        return KeyCode::Pause;
    if (name == "Escape")
        return KeyCode::Escape;
    if (name == "Backspace")
        return KeyCode::Backspace;
    if (name.substr(0, kPadPrefix.size()) == kPadPrefix)
    {
        const std::optional<Engine::GamepadButton> button = Engine::Gamepad::ButtonOfName(name.substr(kPadPrefix.size()));
        if (button && IsPad(Engine::Gamepad::KeyOf(*button)))
            return Engine::Gamepad::KeyOf(*button);
        return std::nullopt;
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    return std::nullopt;
}

// The "?" at the end doubles as the sign that a key cannot be bound: Bind tests for it, so a newly
// bindable key needs a name here as well as in KeyNamed.
std::string ControlBindings::NameOf(KeyCode key)
{
    if (key == KeyCode::Pause)
        return "Pause";
    if (key == KeyCode::Escape)
        return "Escape";
    if (key == KeyCode::Backspace)
        return "Backspace";
    if (const std::optional<Engine::GamepadButton> button = Engine::Gamepad::ButtonOf(key))
        return std::string(kPadPrefix) + std::string(Engine::Gamepad::TitleOf(*button));
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return std::string(1, static_cast<char>('A' + (static_cast<int>(key) - static_cast<int>(KeyCode::A))));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return std::string(1, static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0))));
    return "?";
}

ControlBindings ControlBindings::Defaults()
{
    ControlBindings bindings;
    for (ControlAction action : kAllActions)
        bindings.m_keys[IndexOf(action)] = DefaultKeys(action);
    return bindings;
}

// A fault throws, so the caller gets a complete table or none. "pause=R" alone is refused because
// restart, left out of the text, still holds its default R.
ControlBindings ControlBindings::Parse(std::string_view text)
{
    if (text.size() > kMostText)
        throw std::invalid_argument("the controls are longer than " + std::to_string(kMostText) + " characters");
    ControlBindings bindings = Defaults();
    std::array<bool, kActions> named{};
    while (!Trim(text).empty())
    {
        // Without a further ';' find gives npos, so end becomes the text's length and the last
        // entry needs no separator. The min two lines down keeps remove_prefix from going past the
        // end.
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view entry = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (entry.empty())
            continue;
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos)
            throw std::invalid_argument("\"" + std::string(entry) + "\" is no action=keys");
        const std::string_view actionName = Trim(entry.substr(0, equals));
        const auto* action = std::find_if(std::begin(kAllActions), std::end(kAllActions),
                                          [&](ControlAction a) { return actionName == NameOf(a); });
        if (action == std::end(kAllActions))
            throw std::invalid_argument("\"" + std::string(actionName) + "\" is no action (tap, back, pause, restart)");
        if (named[IndexOf(*action)])
            throw std::invalid_argument("\"" + std::string(actionName) + "\" is named twice");
        named[IndexOf(*action)] = true;
        std::vector<KeyCode>& keys = bindings.m_keys[IndexOf(*action)];
        // An entry replaces the action's defaults rather than adding to them.
        keys.clear();
        bool noPad = false;
        std::string_view list = entry.substr(equals + 1);
        while (!Trim(list).empty())
        {
            list = Trim(list);
            const std::size_t space = std::min(list.find(' '), list.size());
            const std::string_view keyName = list.substr(0, space);
            list.remove_prefix(space);
            if (keyName == kNoPad)
            {
                noPad = true;
                continue;
            }
            const std::optional<KeyCode> key = KeyNamed(keyName);
            if (!key)
                throw std::invalid_argument("\"" + std::string(keyName) + "\" is no key the controls take");
            if (std::find(keys.begin(), keys.end(), *key) == keys.end())
                keys.push_back(*key);
        }
        const bool namesAPad = std::any_of(keys.begin(), keys.end(), IsPad);
        if (noPad && namesAPad)
            throw std::invalid_argument("\"" + std::string(actionName) + "\" names pad buttons and pad:none");
        // "back=Backspace" ends up as Backspace, PadB and PadBack, while "back=Backspace pad:none"
        // stays at Backspace alone.
        if (!noPad && !namesAPad)
            for (KeyCode pad : DefaultKeys(*action))
                if (IsPad(pad))
                    keys.push_back(pad);
    }
    // This waits for the default pad buttons to be filled in: "back=" and "back=pad:B" both end
    // with pad buttons only and are refused.
    if (!std::any_of(bindings.Keys(ControlAction::Back).begin(), bindings.Keys(ControlAction::Back).end(),
                     [](KeyCode key) { return !IsPad(key); }))
        throw std::invalid_argument("back has no key of the keyboard");
    // Checked once every action has its keys: defaults of an action left out count too.
    for (ControlAction action : kAllActions)
        for (KeyCode key : bindings.m_keys[IndexOf(action)])
            for (ControlAction other : kAllActions)
                if (other != action && bindings.Has(other, key))
                    throw std::invalid_argument(NameOf(key) + " is bound to both " + NameOf(action) + " and " +
                                                NameOf(other));
    return bindings;
}

std::string ControlBindings::Format() const
{
    std::string text;
    for (ControlAction action : kAllActions)
    {
        if (!text.empty())
            text += "; ";
        // KeysText answers "none" for an empty list, a word KeyNamed does not accept, so it must
        // stay out of the text Parse reads.
        text += std::string(NameOf(action)) + "=" + (Keys(action).empty() ? "" : KeysText(action));
        // Without this mark Parse would give the default pad buttons back. Tap emptied by Clear is
        // written "tap=pad:none", and back holding only Escape "back=Escape pad:none".
        if (std::none_of(Keys(action).begin(), Keys(action).end(), IsPad))
            text += std::string(Keys(action).empty() ? "" : " ") + std::string(kNoPad);
    }
    return text;
}

std::string ControlBindings::KeysText(ControlAction action) const
{
    const std::vector<KeyCode>& keys = Keys(action);
    if (keys.empty())
        return "none";
    std::string text;
    for (std::size_t i = 0; i < keys.size(); ++i)
        text += (i == 0 ? "" : " ") + NameOf(keys[i]);
    return text;
}

// An empty result means success, also when the action already had the key. A refusal leaves the
// keys as they were, and nothing here stores the change in the preferences.
std::optional<std::string> ControlBindings::Bind(ControlAction action, KeyCode key)
{
    if (NameOf(key) == "?")
        return std::string("Only letters, digits, Escape, Backspace, Pause and a pad's buttons can be bound");
    for (ControlAction other : kAllActions)
        if (other != action && Has(other, key))
            return NameOf(key) + " is already bound to " + NameOf(other);
    std::vector<KeyCode>& keys = m_keys[IndexOf(action)];
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        keys.push_back(key);
    return std::nullopt;
}

std::string ControlBindings::Clear(ControlAction action)
{
    std::vector<KeyCode>& keys = m_keys[IndexOf(action)];
    if (action != ControlAction::Back)
    {
        keys.clear();
        return std::string("Nothing will ") + NameOf(action);
    }
    // Bind appends, so searching from the end finds the newest keyboard key. With Escape, PadB and
    // PadBack the two pad buttons are passed over and Escape is kept.
    const auto lastKey = std::find_if(keys.rbegin(), keys.rend(), [](KeyCode key) { return !IsPad(key); });
    if (lastKey == keys.rend() || keys.size() == 1)
        return "Back needs a key: add another, then Clear";
    // Copied first, because assigning to keys invalidates lastKey.
    const KeyCode kept = *lastKey;
    keys = {kept};
    return "Only " + NameOf(kept) + " goes back: back needs a key";
}

// One bad entry sets the player's whole text aside for this call, good entries included. The
// stored text is not touched, so the warning comes back at each call until it changes.
ControlBindings ControlBindings::Current()
{
    const std::string text = Preferences::Controls();
    try
    {
        return Parse(text);
    }
    catch (const std::invalid_argument& problem)
    {
        Engine::Debug::LogWarning("The controls in the preferences cannot be read, the default keys hold: {0}",
                                  problem.what());
        return Defaults();
    }
}

// The reference points into this object: it shows later Bind and Clear calls and must not outlive
// the object, so the result of Current has to be kept while its keys are used.
const std::vector<KeyCode>& ControlBindings::Keys(ControlAction action) const { return m_keys[IndexOf(action)]; }

bool ControlBindings::Has(ControlAction action, KeyCode key) const
{
    const std::vector<KeyCode>& keys = Keys(action);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace Zarnith
