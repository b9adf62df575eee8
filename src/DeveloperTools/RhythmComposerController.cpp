/*
 * Edits a list of rhythm entries at a cursor and shows it as text in the input field. Each frame
 * Update turns at most one key command into a cursor move or an edit, and the edits end in
 * Refresh, which redraws the whole text. Save, Load and composing choose their file by the id read
 * from the id field at that moment. The cursor runs from 0 to Count(), where Count() is the place
 * after the last entry.
 */
#include "DeveloperTools/RhythmComposerController.h"

#include <algorithm>

#include "DeveloperTools/ComposerKeys.h"
#include "DeveloperTools/ComposerMessages.h"
#include "Gameplay/Levels/InvalidDataException.h"
#include "Gameplay/Levels/LevelComposer.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Gameplay/Levels/RhythmUtility.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/UI/InputField.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void RhythmComposerController::Initialize(RhythmUtility& rhythmUtility, LevelUtility& levelUtility, LevelComposer& composer)
{
    m_rhythmUtility = &rhythmUtility;
    m_levelUtility = &levelUtility;
    m_composer = &composer;
}

void RhythmComposerController::SetFields(Engine::InputField& input, Engine::InputField* idInput, Engine::Text* status)
{
    m_input = &input;
    m_idInput = idInput;
    m_status = status;
}

int RhythmComposerController::Id() const { return ComposerKeys::IdOf(m_idInput); }

// After a played level the player object reports a return, and the rhythm is read back from its
// file. Load sets a status of its own, so the line about coming back is set after it.
void RhythmComposerController::Start()
{
    Clear();
    if (m_player == nullptr || m_rhythmUtility == nullptr || !m_player->TakeReturn(m_idInput))
        return;
    Load();
    SetStatus(Engine::Debug::Format("Back from playing the level of {0}", m_rhythmUtility->GetPath(Id()).filename().string()));
}

void RhythmComposerController::Clear()
{
    m_rhythm.clear();
    m_cursor = 0;
    Refresh();
}

void RhythmComposerController::SetCursor(int cursor)
{
    // Clamping lets a row step near an edge stop at that edge: Up from position 1 asks for -3 and
    // lands on 0.
    m_cursor = std::clamp(cursor, 0, Count());
    Refresh();
}

void RhythmComposerController::Save()
{
    if (m_rhythmUtility == nullptr)
        return;
    const std::filesystem::path path = m_rhythmUtility->GetPath(Id());
    SetStatus(m_rhythmUtility->SaveRhythm(path, m_rhythm) ? ComposerMessages::Saved(path) : ComposerMessages::NotSaved(path));
}

void RhythmComposerController::Load()
{
    if (m_rhythmUtility == nullptr)
        return;
    const std::filesystem::path path = m_rhythmUtility->GetPath(Id());
    std::vector<RythmEntity> loaded;
    try
    {
        // A file that is not there gives false, while one that is there but malformed throws, so
        // the two get different messages.
        if (!m_rhythmUtility->LoadRhythm(path, loaded))
            return SetStatus(ComposerMessages::NoFile(path));
    }
    catch (const InvalidDataException& error)
    {
        return SetStatus(ComposerMessages::NotLoaded(path, error.what()));
    }
    m_rhythm = std::move(loaded);
    // Puts the cursor after the last entry, so that typing continues the loaded rhythm.
    m_cursor = Count();
    SetStatus(Engine::Debug::Format("Loaded {0}: {1} beats", path.filename().string(), Count()));
    Refresh();
}

void RhythmComposerController::ComposeLevel() { WriteLevel(); }

// Composes from the rhythm in memory, not from its saved file, and hands back the moves only once
// they are written. On a failed write the status already holds the reason, so callers need not set
// one.
std::optional<LevelMoves> RhythmComposerController::WriteLevel()
{
    if (m_composer == nullptr || m_levelUtility == nullptr)
        return std::nullopt;
    const std::filesystem::path path = m_levelUtility->GetPath(Id());
    LevelMoves level = m_composer->ComposeFromRhythm(m_rhythm);
    if (!m_levelUtility->Save(path, level))
    {
        SetStatus(ComposerMessages::NotSaved(path));
        return std::nullopt;
    }
    SetStatus(Engine::Debug::Format("Composed {0} from {1} beats", path.filename().string(), Count()));
    return level;
}

void RhythmComposerController::Play()
{
    // An empty reason also means that m_player is set, which the call at the end relies on.
    if (const std::string reason = ComposerMessages::CannotPlay(m_player != nullptr, Count()); !reason.empty())
        return SetStatus(reason);
    if (m_rhythmUtility == nullptr)
        return;
    // The rhythm is saved before the game takes over because Start reads it back from this file on
    // return; edits that were not written would be lost.
    if (const std::filesystem::path path = m_rhythmUtility->GetPath(Id()); !m_rhythmUtility->SaveRhythm(path, m_rhythm))
        return SetStatus(ComposerMessages::NotSaved(path));
    if (const std::optional<LevelMoves> level = WriteLevel())
        m_player->Play(Id(), *level);
}

// At the end there is nothing to replace, so the entry is appended whatever the flag says. With
// enemy, bonus and the cursor at 1, a pause gives enemy, pause, bonus when inserted and enemy,
// pause when replacing; the cursor ends at 2 either way.
void RhythmComposerController::Add(RythmEntity entity, bool replace)
{
    if (m_cursor == Count())
        m_rhythm.push_back(entity);
    else if (replace)
        m_rhythm[static_cast<std::size_t>(m_cursor)] = entity;
    else
        m_rhythm.insert(m_rhythm.begin() + m_cursor, entity);
    ++m_cursor;
    Refresh();
}

void RhythmComposerController::AddFromKeyboard(RythmEntity entity)
{
    // Holding left Shift overwrites the entry at the cursor instead of inserting before it.
    Add(entity, Engine::Input::GetKey(Engine::KeyCode::LeftShift));
}

// The index must be below Count(); the callers check this. The cursor is left alone, so a caller
// removing an entry before it has to move it first.
void RhythmComposerController::RemoveAt(int index)
{
    m_rhythm.erase(m_rhythm.begin() + index);
    Refresh();
}

void RhythmComposerController::Update()
{
    const ComposerKeys::Command command = ComposerKeys::Read();
    // The step is 0 for commands that do not move the cursor, and those go on to the switch.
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
    case ComposerKeys::Command::Enemy:
        AddEnemy();
        break;
    case ComposerKeys::Command::Bonus:
        AddBonus();
        break;
    case ComposerKeys::Command::Backspace:
        if (m_cursor > 0)
        {
            // Moving back first makes this the entry before the cursor, and leaves the cursor in
            // front of the entry that followed it.
            --m_cursor;
            RemoveAt(m_cursor);
        }
        break;
    case ComposerKeys::Command::Delete:
        // The cursor keeps its number, so the next entry slides under it and repeated presses
        // delete forwards.
        if (m_cursor < Count())
            RemoveAt(m_cursor);
        break;
    default:
        break;
    }
}

std::string RhythmComposerController::DisplayText() const
{
    std::string text;
    for (int i = 0; i < Count(); ++i)
    {
        if (i > 0 && i % ComposerKeys::kRow == 0)
            text += '\n';
        // The bar takes the place of the blank before an entry, so moving the cursor does not
        // shift the letters by a character.
        text += i == m_cursor ? '|' : ' ';
        switch (m_rhythm[static_cast<std::size_t>(i)])
        {
        case RythmEntity::Enemy:
            text += "<color=red>E</color>";
            break;
        case RythmEntity::Bonus:
            text += "<color=green>B</color>";
            break;
        default:
            text += "<color=black>_</color>";
            break;
        }
    }
    // Past the last entry there is no blank to replace, so the bar gets a line of its own, as it
    // does for an empty rhythm.
    if (m_cursor == Count())
        text += "\n|";
    return text;
}

void RhythmComposerController::Refresh()
{
    if (m_input != nullptr)
        m_input->SetText(DisplayText());
}

void RhythmComposerController::SetStatus(std::string text)
{
    // Kept even without a text to show it in, so Status() still answers.
    m_statusText = std::move(text);
    if (m_status != nullptr)
        m_status->SetText(m_statusText);
}
} // namespace Zarnith
