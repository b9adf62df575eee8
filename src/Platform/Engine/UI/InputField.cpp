/*
 * Edits a string from key presses and shows it through a Text. Each field listens for keys from
 * Awake to OnDestroy, but only the one in the shared s_focused pointer acts on them. The caret and
 * the anchor are offsets into the text, and the selection is what lies between them, in either
 * order. Edits and caret moves end in Refresh, which rebuilds the shown string. Typing and erasing
 * then raise ValueChanged, while SetText does not.
 */
#include "Platform/Engine/UI/InputField.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/UI/Text.h"

namespace Engine
{
InputField* InputField::s_focused = nullptr;

namespace
{
bool ShiftHeld() { return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift); }

// The character a key types, or 0.
char CharacterOf(KeyCode key, bool shift)
{
    // Needs the letter key codes to be consecutive: C is 2 after A, so it gives 'c', or 'C' with
    // Shift.
    if (key >= KeyCode::A && key <= KeyCode::Z)
        return static_cast<char>((shift ? 'A' : 'a') + (static_cast<int>(key) - static_cast<int>(KeyCode::A)));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return static_cast<char>('0' + (static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0)));
    return key == KeyCode::Space ? ' ' : '\0';
}
} // namespace

void InputField::Awake()
{
    Selectable::Awake();
    Application::Current().GetInput().KeyPressed.Add(this, &InputField::OnKeyPressed);
}

void InputField::OnDisable()
{
    Selectable::OnDisable();
    Blur();
}

void InputField::OnDestroy()
{
    // Clears s_focused if it points here, so the static pointer does not outlive the field.
    Blur();
    Application::Current().GetInput().KeyPressed.RemoveAll(this);
}

void InputField::SetTextComponent(Text& text)
{
    m_display = &text;
    Refresh();
}

void InputField::SetText(std::string text)
{
    m_text = std::move(text);
    m_caret = m_anchor = static_cast<int>(m_text.size());
    Refresh();
}

void InputField::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (readOnly)
        Blur();
    // Blur refreshes only a focused field, so the others need this call.
    Refresh();
}

void InputField::SetCaretPosition(int position, bool extendSelection)
{
    // The clamp lets callers pass caret - 1 or caret + 1 unchecked: Left at 0 asks for -1 and
    // stays at 0.
    m_caret = std::clamp(position, 0, static_cast<int>(m_text.size()));
    if (!extendSelection)
        m_anchor = m_caret;
    Refresh();
}

std::string InputField::SelectedText() const
{
    const auto [from, to] = std::minmax(m_caret, m_anchor);
    return m_text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

void InputField::Focus()
{
    if (m_readOnly || s_focused == this)
        return;
    // Must come before s_focused changes, because Blur ignores a field that is not the focused one
    // and the old caret mark would stay on show.
    if (s_focused != nullptr)
        s_focused->Blur();
    s_focused = this;
    Refresh();
}

void InputField::Blur()
{
    if (s_focused != this)
        return;
    s_focused = nullptr;
    m_anchor = m_caret;
    Refresh();
}

void InputField::OnKeyPressed(KeyCode key)
{
    if (!IsFocused() || !IsActiveAndEnabled())
        return;
    const bool shift = ShiftHeld();
    const int length = static_cast<int>(m_text.size());
    switch (key)
    {
    case KeyCode::Left:
        // Without Shift, a selection collapses to its left end instead of moving the caret: caret
        // 5 and anchor 2 both go to 2.
        SetCaretPosition(shift || m_caret == m_anchor ? m_caret - 1 : std::min(m_caret, m_anchor), shift);
        return;
    case KeyCode::Right:
        SetCaretPosition(shift || m_caret == m_anchor ? m_caret + 1 : std::max(m_caret, m_anchor), shift);
        return;
    case KeyCode::Up:
        MoveVertically(-1, shift);
        return;
    case KeyCode::Down:
        MoveVertically(1, shift);
        return;
    case KeyCode::Backspace:
        EraseSelectionOr(m_caret - 1, m_caret);
        return;
    case KeyCode::Delete:
        EraseSelectionOr(m_caret, std::min(m_caret + 1, length));
        return;
    case KeyCode::Escape:
        Blur();
        return;
    case KeyCode::Return:
        if (m_multiline)
            Type('\n');
        else
            Blur();
        return;
    default:
        if (const char character = CharacterOf(key, shift))
            Type(character);
    }
}

void InputField::Type(char character)
{
    // minmax returns references, so from and to follow m_caret and m_anchor; do not read them
    // after the assignment below.
    const auto [from, to] = std::minmax(m_caret, m_anchor);
    m_text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), 1, character);
    m_caret = m_anchor = from + 1;
    Refresh();
    ValueChanged.Raise(m_text);
}

void InputField::EraseSelectionOr(int from, int to)
{
    // A selection takes the place of the range passed in.
    if (m_caret != m_anchor)
        std::tie(from, to) = std::minmax(m_caret, m_anchor);
    from = std::max(from, 0);
    // Backspace at the start (-1 to 0) and Delete at the end both come out empty here, so no
    // ValueChanged is raised.
    if (to <= from)
        return;
    m_text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    m_caret = m_anchor = from;
    Refresh();
    ValueChanged.Raise(m_text);
}

int InputField::LineStart(int position) const
{
    // A line feed at position itself ends the current line, so the search starts one before it.
    // Position 0 is set apart because position - 1 would become a huge index and search the whole
    // text.
    const std::size_t found = position == 0 ? std::string::npos : m_text.rfind('\n', static_cast<std::size_t>(position - 1));
    return found == std::string::npos ? 0 : static_cast<int>(found) + 1;
}

int InputField::LineEnd(int position) const
{
    const std::size_t found = m_text.find('\n', static_cast<std::size_t>(position));
    return found == std::string::npos ? static_cast<int>(m_text.size()) : static_cast<int>(found);
}

// Moves one line up or down by the sign of lines, keeping the column where the target line is long
// enough. In "abcd\nef", Down from 3 gives min(5 + 3, 7) = 7, the end of "ef". Up on the first
// line goes to 0, Down on the last line to the end of the text.
void InputField::MoveVertically(int lines, bool extend)
{
    const int column = m_caret - LineStart(m_caret);
    int target = m_caret;
    if (lines < 0)
    {
        const int start = LineStart(m_caret);
        if (start == 0)
            target = 0;
        else
        {
            const int previous = LineStart(start - 1);
            // start - 1 is the line feed that closes the previous line, the furthest the caret can
            // go there.
            target = std::min(previous + column, start - 1);
        }
    }
    else
    {
        const int end = LineEnd(m_caret);
        if (end == static_cast<int>(m_text.size()))
            target = end;
        else
            target = std::min(end + 1 + column, LineEnd(end + 1));
    }
    SetCaretPosition(target, extend);
}

void InputField::Refresh()
{
    if (m_display == nullptr)
        return;
    if (m_readOnly || !IsFocused())
    {
        m_display->SetText(m_text);
        return;
    }
    // The caret and the selection are drawn as coloured marks in the text itself.
    const auto [from, to] = std::minmax(m_caret, m_anchor);
    std::string shown = m_text.substr(0, static_cast<std::size_t>(from));
    const std::string caret = std::string("<color=") + kCaretColor + ">|</color>";
    if (m_caret == from)
        shown += caret;
    if (to > from)
        shown += std::string("<color=") + kSelectionColor + ">" + SelectedText() + "</color>";
    // Without a selection the caret was already added above, so to > from keeps it from appearing
    // twice. With "abcd", caret 3 and anchor 1, the result is a, coloured bc, caret, d.
    if (m_caret == to && to > from)
        shown += caret;
    shown += m_text.substr(static_cast<std::size_t>(to));
    m_display->SetRichText(true);
    m_display->SetText(shown);
}
} // namespace Engine
