/*
 * Edits a level's move list around a cursor that is the index of the selected move, or -1 before
 * the first. Keys read in Update and button clicks change the list, and Refresh then redraws it;
 * the list is the source, and its text field is written but not read back. Save and Play both go
 * through Write, which checks the moves before touching the file. The utility, player and fields
 * should be set before Start, which clears the list and may load a level at once.
 */
#include "DeveloperTools/ComposerController.h"

#include <algorithm>
#include <charconv>

#include "Common/Flags.h"
#include "DeveloperTools/ComposerKeys.h"
#include "DeveloperTools/ComposerMessages.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/UI/InputField.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void ComposerController::SetFields(Engine::InputField& input, Engine::InputField* idInput, Engine::Text* status)
{
    m_input = &input;
    m_idInput = idInput;
    m_status = status;
}

int ComposerController::Id() const { return ComposerKeys::IdOf(m_idInput); }

void ComposerController::Start()
{
    Clear();
    // TakeReturn comes before Load because it types the played id into the field from which Load
    // takes its path.
    if (m_player == nullptr || m_utility == nullptr || !m_player->TakeReturn(m_idInput))
        return;
    Load();
    SetCursor(Count() - 1);
    SetStatus(Engine::Debug::Format("Back from playing {0}", m_utility->GetPath(Id()).filename().string()));
}

void ComposerController::Clear()
{
    m_levelMoves = LevelMoves();
    m_cursor = -1;
    Refresh();
}

void ComposerController::SetCursor(int cursor)
{
    // An empty list gives the range -1 to -1, so the bounds stay in order. With three moves the
    // range is -1 to 2, and a request for 5 selects 2.
    m_cursor = std::clamp(cursor, -1, Count() - 1);
    Refresh();
}

std::string ComposerController::Unplayable() const
{
    const std::string move = m_levelMoves.CornerNamedTwice();
    return move.empty() ? move : move + ", which the game cannot play";
}

void ComposerController::Save() { Write(); }

bool ComposerController::Write()
{
    if (m_utility == nullptr)
        return false;
    const std::filesystem::path path = m_utility->GetPath(Id());
    // Checked before the save, so a refused list leaves the file on disk as it was.
    if (const std::string problem = Unplayable(); !problem.empty())
    {
        SetStatus(Engine::Debug::Format("{0} not saved: {1}", path.filename().string(), problem));
        return false;
    }
    const bool saved = m_utility->Save(path, m_levelMoves);
    SetStatus(saved ? ComposerMessages::Saved(path) : ComposerMessages::NotSaved(path));
    return saved;
}

void ComposerController::Play()
{
    // The use of m_player below relies on this giving a reason when there is no player.
    if (const std::string reason = ComposerMessages::CannotPlay(m_player != nullptr, Count()); !reason.empty())
        return SetStatus(reason);
    if (Write())
        m_player->Play(Id(), m_levelMoves);
}

void ComposerController::Load()
{
    if (m_utility == nullptr)
        return;
    const std::filesystem::path path = m_utility->GetPath(Id());
    if (!m_utility->HasFile(path))
        return SetStatus(ComposerMessages::NoFile(path));
    try
    {
        m_levelMoves = m_utility->Load(path);
    }
    catch (const std::exception& error) // an unknown move, or a birth with no move to join
    {
        return SetStatus(ComposerMessages::NotLoaded(path, error.what()));
    }
    // A shorter list than the one edited before must not leave the cursor past its end.
    m_cursor = std::clamp(m_cursor, -1, Count() - 1);
    // A list that names a corner twice is still loaded, with a note in the status, so that it can
    // be edited; Write is what refuses it.
    const std::string problem = Unplayable();
    SetStatus(Engine::Debug::Format("Loaded {0}: {1} moves{2}", path.filename().string(), Count(),
                                    problem.empty() ? "" : "; " + problem));
    Refresh();
}

void ComposerController::Add(EnemyType type, SpawnLocation location, bool modify)
{
    // The clash is looked for before anything changes. A selected move that is not a SpawnMove
    // casts to null and passes. The message counts from one, so cursor 0 is reported as move 1.
    if (modify && m_cursor >= 0)
    {
        const auto* spawn = dynamic_cast<const SpawnMove*>(m_levelMoves.Moves()[static_cast<std::size_t>(m_cursor)].get());
        if (spawn != nullptr && Moltrask::Flags::HasAny(spawn->Corners(), ToMoveLocation(location)))
            return SetStatus(Engine::Debug::Format("Move {0} sends from corner {1} already: one birth per corner a beat",
                                                   m_cursor + 1, LevelUtility::GetLetter(location)));
    }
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
        // At either end the step lands on the new move: from -1 it goes in at 0 and the cursor
        // becomes 0; on the last of two moves it is appended at index 2 and the cursor goes from 1
        // to 2.
        ++m_cursor;
    }
    Refresh();
}

void ComposerController::AddFromClick(EnemyType type, SpawnLocation location)
{
    // Left Shift held at the click merges the birth into the selected move instead of adding a
    // move.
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
    // The cursor is not adjusted here, so a caller that removes the selected move must step it
    // back first.
    m_levelMoves.RemoveAt(index);
    Refresh();
}

void ComposerController::Update()
{
    const ComposerKeys::Command command = ComposerKeys::Read();
    // Cursor keys give a non-zero step and end the frame's work here; SetCursor stops the step at
    // either end of the list.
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
            // Stepping back first lets the redraw in RemoveAt show the right selection: with the
            // cursor on 2 it becomes 1 and index 2 goes. From 0 it becomes -1 and the first move
            // goes.
            --m_cursor;
            RemoveAt(m_cursor + 1);
        }
        break;
    case ComposerKeys::Command::Delete:
        // Removes the move after the cursor, which stays put; at -1 that is the first move. The
        // test fails on the last move and on an empty list, where -1 is not below -1.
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
        // Pads short tokens to six characters and never cuts longer ones. Brackets and spaces take
        // the same width, so moving the cursor does not shift the columns.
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

void ComposerController::SetStatus(std::string text)
{
    // Kept even without a status text on screen, so Status() can still answer.
    m_statusText = std::move(text);
    if (m_status != nullptr)
        m_status->SetText(m_statusText);
}
} // namespace Zarnith
