/*
 * Keeps a move list and a cursor into it, and rewrites the move-list field from both after each
 * change. The cursor is the index of the selected move, or -1 for the place before the first one.
 * Keys arrive through Update and clicks through AddFromClick. Save and Load go through the utility
 * under the id from Id, and do nothing until Initialize has supplied it.
 */
#include "DeveloperTools/ComposerController.h"

#include <algorithm>
#include <charconv>

#include "DeveloperTools/ComposerKeys.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/UI/InputField.h"

namespace Zarnith
{
void ComposerController::SetFields(Engine::InputField& input, Engine::InputField* idInput)
{
    m_input = &input;
    m_idInput = idInput;
}

int ComposerController::Id() const { return ComposerKeys::IdOf(m_idInput); }

void ComposerController::Start() { Clear(); }

void ComposerController::Clear()
{
    m_levelMoves = LevelMoves();
    m_cursor = -1;
    Refresh();
}

// An empty list makes the range -1 to -1. With five moves and the cursor on 2, a step of one row
// down asks for 6 and gets 4.
void ComposerController::SetCursor(int cursor)
{
    m_cursor = std::clamp(cursor, -1, Count() - 1);
    Refresh();
}

void ComposerController::Save()
{
    if (m_utility != nullptr)
        m_utility->Save(Id(), m_levelMoves);
}

void ComposerController::Load()
{
    if (m_utility == nullptr)
        return;
    m_levelMoves = m_utility->Load(Id());
    // A shorter list than the one edited before must not leave the cursor past its end.
    m_cursor = std::clamp(m_cursor, -1, Count() - 1);
    Refresh();
}

void ComposerController::Add(EnemyType type, SpawnLocation location, bool modify)
{
    if (modify)
    {
        if (m_cursor == -1)
            m_levelMoves.InsertSpawnAt(0, type, location);
        else
            m_levelMoves.MergeSpawnAt(m_cursor, type, location);
    }
    else
    {
        if (m_cursor == -1)
            m_levelMoves.InsertSpawnAt(0, type, location);
        else if (m_cursor == Count() - 1)
            m_levelMoves.AppendSpawn(type, location);
        else
            m_levelMoves.InsertSpawnAt(m_cursor, type, location);
        ++m_cursor;
    }
    Refresh();
}

// Left shift turns the click into a merge with the selected move; with the cursor at -1 it still
// inserts.
void ComposerController::AddFromClick(EnemyType type, SpawnLocation location)
{
    Add(type, location, Engine::Input::GetKey(Engine::KeyCode::LeftShift));
}

void ComposerController::AddPause()
{
    m_levelMoves.AppendPause();
    ++m_cursor;
    Refresh();
}

void ComposerController::RemoveAt(int index)
{
    m_levelMoves.RemoveAt(index);
    Refresh();
}

void ComposerController::Update()
{
    const ComposerKeys::Command command = ComposerKeys::Read();
    if (const int step = ComposerKeys::CursorStep(command))
    {
        SetCursor(m_cursor + step);
        return;
    }
    switch (command)
    {
    case ComposerKeys::Command::Space:
        AddPause();
        break;
    case ComposerKeys::Command::Backspace:
        if (m_cursor >= 0)
        {
            // The cursor steps back first because RemoveAt redraws the field: from cursor 2 it
            // goes to 1, and move 2 is removed.
            --m_cursor;
            RemoveAt(m_cursor + 1);
        }
        break;
    case ComposerKeys::Command::Delete:
        // Removes the move after the cursor, which stays put; on the last move there is none.
        if (m_cursor < Count() - 1)
            RemoveAt(m_cursor + 1);
        break;
    default:
        break;
    }
}

std::string ComposerController::DisplayText() const
{
    std::string text = m_cursor == -1 ? "[]" : "";
    const auto& moves = m_levelMoves.Moves();
    for (int i = 0; i < Count(); ++i)
    {
        if (i > 0 && i % ComposerKeys::kRow == 0)
            text += '\n';
        std::string token = LevelUtility::MoveToken(*moves[static_cast<std::size_t>(i)]);
        // Pads to six characters and never cuts a longer token; brackets and spaces both add two,
        // so short tokens line up in columns.
        token.resize(std::max<std::size_t>(token.size(), 6), ' ');
        text += i == m_cursor ? "[" + token + "]" : " " + token + " ";
    }
    return text;
}

void ComposerController::Refresh()
{
    if (m_input != nullptr)
        m_input->SetText(DisplayText());
}
} // namespace Zarnith
