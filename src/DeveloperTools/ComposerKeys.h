#pragma once

namespace Engine
{
class InputField;
}

namespace Zarnith
{
// The keyboard of the two composers, read once a frame: a key counts on the frame it goes down,
// and not at all while a text field has the keyboard.
class ComposerKeys
{
public:
    static constexpr int kRow = 4;

    enum class Command
    {
        None,
        Space,
        Right,
        Left,
        Up,
        Down,
        Enemy,
        Bonus,
        Backspace,
        Delete
    };

    static Command Read();
    // How far a command moves the cursor (a row is four entries); 0 for the others.
    static int CursorStep(Command command);
    // The id typed in the field: -1 without a field, 0 when the text is no number.
    static int IdOf(const Engine::InputField* idInput);
};
} // namespace Zarnith
