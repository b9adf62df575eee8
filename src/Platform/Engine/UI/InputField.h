#pragma once
#include <string>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/UI/Selectable.h"

namespace Engine
{
class Text;

// A text field shown through a Text. A click gives it the keyboard focus (one field at a time);
// focused, it takes the keys as they are pressed: letters, digits and space type (Shift for
// capitals), Return types a line feed in a multi-line field and ends the editing of a one-line
// one, Backspace and Delete remove, the arrows move the caret and, with Shift, select. A
// read-only field shows its text as it is (rich text included) and takes no keys.
class InputField final : public Selectable
{
public:
    static constexpr const char* kCaretColor = "#ffd54f";
    static constexpr const char* kSelectionColor = "#4fd1ff";

    void SetTextComponent(Text& text);
    const std::string& GetText() const { return m_text; }
    // Replaces the text; the caret goes to its end.
    void SetText(std::string text);
    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool multiline) { m_multiline = multiline; }
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly);

    int CaretPosition() const { return m_caret; }
    // Moves the caret; extending keeps the selection's other end where it was.
    void SetCaretPosition(int position, bool extendSelection = false);
    std::string SelectedText() const;

    bool IsFocused() const { return s_focused == this; }
    void Focus();
    void Blur();
    // The field that has the keyboard, if any: while one has, keys are its and no one else's.
    static InputField* Focused() { return s_focused; }

    // After every change of the text by typing.
    Event<const std::string&> ValueChanged;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnActivated() override { Focus(); }

private:
    void OnKeyPressed(KeyCode key);
    void Type(char character);
    void EraseSelectionOr(int from, int to);
    int LineStart(int position) const;
    int LineEnd(int position) const;
    void MoveVertically(int lines, bool extend);
    void Refresh();

    static InputField* s_focused;
    Text* m_display = nullptr;
    std::string m_text;
    int m_caret = 0;
    int m_anchor = 0;
    bool m_multiline = false;
    bool m_readOnly = false;
};
} // namespace Engine
