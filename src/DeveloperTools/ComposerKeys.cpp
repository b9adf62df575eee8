/*
 * Maps keys to composer commands and commands to cursor steps, keeping no state between calls.
 * Read gives at most one command a call, and a nonzero CursorStep tells the cursor commands from
 * the others.
 */
#include "DeveloperTools/ComposerKeys.h"

#include <charconv>
#include <utility>

#include "Platform/Engine/Input.h"
#include "Platform/Engine/UI/InputField.h"

namespace Zarnith
{
ComposerKeys::Command ComposerKeys::Read()
{
    using Engine::KeyCode;
    // Without this, Backspace typed into the id field would also remove a move.
    if (Engine::InputField::Focused() != nullptr)
        return Command::None;
    static constexpr std::pair<KeyCode, Command> kTable[] = {
        {KeyCode::Space, Command::Space},         {KeyCode::Right, Command::Right}, {KeyCode::D, Command::Right},
        {KeyCode::Left, Command::Left},           {KeyCode::A, Command::Left},      {KeyCode::Up, Command::Up},
        {KeyCode::W, Command::Up},                {KeyCode::Down, Command::Down},   {KeyCode::S, Command::Down},
        {KeyCode::Z, Command::Enemy},             {KeyCode::X, Command::Bonus},     {KeyCode::Backspace, Command::Backspace},
        {KeyCode::Delete, Command::Delete},
    };
    // Table order settles keys pressed in the same frame: Space wins over Right, and only the
    // winner is returned.
    for (const auto& [key, command] : kTable)
        if (Engine::Input::GetKeyDown(key))
            return command;
    return Command::None;
}

int ComposerKeys::CursorStep(Command command)
{
    switch (command)
    {
    case Command::Right:
        return 1;
    case Command::Left:
        return -1;
    case Command::Up:
        return -kRow;
    case Command::Down:
        return kRow;
    default:
        return 0;
    }
}

int ComposerKeys::IdOf(const Engine::InputField* idInput)
{
    if (idInput == nullptr)
        return -1;
    const std::string& text = idInput->GetText();
    int id = 0;
    // The whole text must parse: "12" gives 12, while "12a", an empty text and a number too large
    // for int give 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}
} // namespace Zarnith
