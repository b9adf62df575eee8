/*
 * Connects the editor's buttons to the level model and paints a window of kRows beats starting at
 * m_top. A handler changes the model or the position and then repaints through Refresh, while
 * Update moves the drum along the same grid. m_cursor and m_drumBeat are beat indices in the whole
 * level, not rows of the window. Saving, testing and publishing all go through Saved(), so a level
 * is tested or shared only after that step succeeds.
 */
#include "DeveloperTools/LevelEditorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "Audio/SoundEffect.h"
#include "Flow/OverlayScreen.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Persistence/LevelLibrary.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/InputField.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
namespace
{
constexpr Engine::Color kEmpty = Engine::Color::FromHex(0x1B2235);
constexpr Engine::Color kBonus = Engine::Color::FromHex(0xF5B83D);
constexpr Engine::Color kEnemy = Engine::Color::FromHex(0xE5484D);
constexpr Engine::Color kNumber = Engine::Color::FromHex(0x8A93A8);
constexpr Engine::Color kCursor = Engine::Color::FromHex(0xE8ECF4);
constexpr Engine::Color kDrum = Engine::Color::FromHex(0x2F7DF6);
constexpr SpawnLocation kRoads[] = {SpawnLocation::TopLeft, SpawnLocation::TopRight, SpawnLocation::BottomLeft,
                                    SpawnLocation::BottomRight};
} // namespace

void LevelEditorController::Initialize(PlayerLevelLauncher& launcher, LevelLibrary& library, Share share)
{
    m_launcher = &launcher;
    m_library = &library;
    m_share = std::move(share);
}

void LevelEditorController::Start()
{
    m_model.SetName(kNewName);
    // A level handed back from a test replaces the new one, and its id is restored so that the
    // next save still knows which file it came from.
    if (m_launcher != nullptr)
        if (std::optional<LevelFile> tested = m_launcher->TakeTestedLevel())
        {
            m_model.Load(*tested);
            m_savedId = tested->Id();
            SetStatus("Back from the test: edit on, or Share it");
        }
    // Keeps the hint from overwriting the message about coming back from a test.
    if (m_statusText.empty())
        SetStatus("Press a road's beat: gold a bonus, red an enemy, then empty again");
    if (m_views.name != nullptr)
    {
        // The field is filled before the handler is attached, so this first text cannot come back
        // through NameEdited as an edit.
        m_views.name->SetText(m_model.Name());
        m_views.name->ValueChanged.Add(this, &LevelEditorController::NameEdited);
    }
    Refresh();
}

void LevelEditorController::NameEdited(const std::string& name)
{
    m_model.SetName(name);
    Refresh();
}

void LevelEditorController::PressCell(int row, SpawnLocation road)
{
    m_cursor = m_top + row;
    m_model.Cycle(m_cursor, road);
    Refresh();
}

// Moves the window and pulls the cursor into it. With 16 beats the top can be at most 9, so Later
// goes from 0 to 6 and then to 9. The inner max keeps the upper bound from going below zero when
// there are fewer beats than rows.
void LevelEditorController::Scroll(int beats)
{
    m_top = std::clamp(m_top + beats, 0, std::max(0, m_model.BeatCount() - kRows));
    m_cursor = std::clamp(m_cursor, m_top, m_top + kRows - 1);
    Refresh();
}

void LevelEditorController::InsertBeat()
{
    m_model.InsertBeat(m_cursor);
    Refresh();
}

// Removing the last beat leaves the cursor one past the end, so it is pulled back first; Scroll(0)
// then fits the window to the shorter level and repaints.
void LevelEditorController::RemoveBeat()
{
    m_model.RemoveBeat(m_cursor);
    m_cursor = std::min(m_cursor, m_model.BeatCount() - 1);
    Scroll(0);
}

void LevelEditorController::Slower()
{
    m_model.StepTempo(1);
    Refresh();
}

void LevelEditorController::Faster()
{
    m_model.StepTempo(-1);
    Refresh();
}

// An undone step may change the number of beats, so this ends in Scroll(0) rather than a bare
// Refresh.
void LevelEditorController::Undo()
{
    m_model.Undo();
    Scroll(0);
}

void LevelEditorController::Redo()
{
    m_model.Redo();
    Scroll(0);
}

void LevelEditorController::ToggleDrum()
{
    if (m_drumBeat)
        m_drumBeat.reset();
    else
    {
        // Update advances before it strikes, so starting one beat back makes the cursor's beat
        // sound first, on the next Update. With the cursor at 0 this holds -1, which advances to
        // 0.
        m_drumBeat = m_cursor - 1;
        m_nextStroke = Engine::Time::State().UnscaledTime();
    }
    Refresh();
}

void LevelEditorController::Update()
{
    if (!m_drumBeat || Engine::Time::State().UnscaledTime() < m_nextStroke)
        return;
    // The remainder loops the drum to the first beat after the last, and also brings it back into
    // range if beats were removed meanwhile.
    m_drumBeat = (*m_drumBeat + 1) % m_model.BeatCount();
    // Adding to the planned time rather than to the current time keeps late frames from slowing
    // the beat.
    m_nextStroke += m_model.SecondsPerInterval();
    // The downbeat of each bar of four has a stroke of its own.
    if (m_drum != nullptr)
        m_drum->Play(*m_drumBeat % 4 == 0 ? 0 : 1);
    // Only the window follows the drum; the cursor stays where it was. With 16 beats and the top
    // at 0, beat 7 moves the top to 7.
    if (*m_drumBeat < m_top || *m_drumBeat >= m_top + kRows)
        m_top = std::clamp(*m_drumBeat, 0, std::max(0, m_model.BeatCount() - kRows));
    Refresh();
}

std::optional<LevelFile> LevelEditorController::Saved()
{
    LevelFile level;
    try
    {
        level = m_model.ToFile();
    }
    catch (const LevelFileError& error)
    {
        SetStatus(std::string("Not saved: ") + error.what());
        return std::nullopt;
    }
    if (m_library != nullptr)
        if (const Engine::WriteResult written = m_library->Save(level, m_savedId); !written)
        {
            SetStatus("Not saved: " + written.error);
            return std::nullopt;
        }
    // Reached only when nothing failed, so a failed save keeps the earlier id for the next
    // attempt.
    m_savedId = level.Id();
    return level;
}

void LevelEditorController::Save()
{
    if (Saved())
        SetStatus("Saved in My levels");
}

void LevelEditorController::TestPlay() { Test(std::nullopt); }

// The start is given in seconds: beat index 8 at 0.5 s a beat gives 4.0.
void LevelEditorController::TestFromHere() { Test(m_cursor * static_cast<double>(m_model.SecondsPerInterval())); }

void LevelEditorController::Test(std::optional<double> from)
{
    const std::optional<LevelFile> level = Saved();
    if (!level || m_launcher == nullptr)
        return;
    if (m_views.overlay != nullptr)
        m_views.overlay->Close();
    m_launcher->TestPlay(*level, from);
}

void LevelEditorController::Publish()
{
    const std::optional<LevelFile> level = Saved();
    if (!level)
        return;
    if (!m_share)
        return SetStatus("Sharing needs a leaderboard server");
    // Set before the call, so that an answer given at once is not overwritten by this line.
    SetStatus("Sharing...");
    // The answer may come after this component is gone, so the token is checked before this is
    // touched.
    m_share(*level, [alive = GetLifetime().Token(), this](const std::string& status) {
        if (alive.IsAlive())
            SetStatus(status);
    });
}

void LevelEditorController::SetStatus(std::string text)
{
    m_statusText = std::move(text);
    if (m_views.status != nullptr)
        m_views.status->SetText(m_statusText);
}

void LevelEditorController::Refresh()
{
    if (m_views.tempo != nullptr)
        m_views.tempo->SetText(fmt::format("{:.2f} s a beat", m_model.SecondsPerInterval()));
    for (int row = 0; row < kRows; ++row)
    {
        const int beat = m_top + row;
        const bool there = beat < m_model.BeatCount();
        if (Engine::Text* number = m_views.beatNumbers[static_cast<std::size_t>(row)])
        {
            number->SetText(there ? std::to_string(beat + 1) : "");
            // The drum's colour wins over the cursor's when both are on one beat.
            number->SetColor(m_drumBeat == beat ? kDrum : beat == m_cursor ? kCursor : kNumber);
        }
        for (const SpawnLocation road : kRoads)
            if (Engine::UiImage* cell = m_views.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(road)])
            {
                // Rows past the end may be asked for too: At answers Empty for them, and they are
                // painted faint.
                const LevelEditorModel::Cell state = m_model.At(beat, road);
                cell->SetColor(!there ? kEmpty.WithAlpha(0.3f)
                                      : state == LevelEditorModel::Cell::Bonus   ? kBonus
                                      : state == LevelEditorModel::Cell::Enemy ? kEnemy
                                                                               : kEmpty);
            }
    }
}
} // namespace Zarnith
