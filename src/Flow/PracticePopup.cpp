/*
 * Holds the choices of a practice run and turns them into a PracticeRequest. Show(level) resets
 * the choices; the button methods then change one at a time within its limits and call Refresh.
 * Labels and StartPractice both read the terms from Request, so the run gets what the popup shows.
 * The level is kept by pointer, so it must outlive its use here.
 */
#include "Flow/PracticePopup.h"

#include <algorithm>
#include <cmath>

#include "Flow/GameController.h"
#include "Gameplay/Levels/Level.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void PracticePopup::Initialize(CommonSfx* sfx, GameController& gameController,
                               std::function<int(const Level&)> movesOf)
{
    MenuPopup::Initialize(sfx);
    m_gameController = &gameController;
    m_movesOf = std::move(movesOf);
}

void PracticePopup::Show(const Level& level)
{
    m_level = &level;
    const int moves = m_movesOf ? m_movesOf(level) : 0;
    // Rounds up, so a part bar counts as one: 10 moves give (10 + 3) / 4 = 3 bars. With no moves
    // there is still one bar, which keeps the clamps below valid.
    m_barCount = std::max(1, (moves + kMovesPerBar - 1) / kMovesPerBar);
    m_firstBar = 0;
    m_lastBar = m_barCount - 1;
    m_speedSteps = kMostSpeedSteps;
    m_noFail = true;
    m_loop = false;
    Refresh();
    Show();
}

void PracticePopup::MoveFrom(int bars)
{
    m_firstBar = std::clamp(m_firstBar + bars, 0, m_barCount - 1);
    // Pushes the last bar along when the first passes it: from bars 2-3 of 8, three bars on gives
    // 5-5. MoveTo does the same the other way, so the first bar never exceeds the last.
    m_lastBar = std::max(m_lastBar, m_firstBar);
    Refresh();
}

void PracticePopup::MoveTo(int bars)
{
    m_lastBar = std::clamp(m_lastBar + bars, 0, m_barCount - 1);
    m_firstBar = std::min(m_firstBar, m_lastBar);
    Refresh();
}

void PracticePopup::ChangeSpeed(int steps)
{
    m_speedSteps = std::clamp(m_speedSteps + steps, 0, kMostSpeedSteps);
    Refresh();
}

void PracticePopup::ToggleNoFail()
{
    m_noFail = !m_noFail;
    Refresh();
}

void PracticePopup::ToggleLoop()
{
    m_loop = !m_loop;
    Refresh();
}

double PracticePopup::BarSeconds() const
{
    return m_level != nullptr ? kMovesPerBar * static_cast<double>(m_level->SecondsPerInterval()) : 0.0;
}

PracticeRequest PracticePopup::Request() const
{
    PracticeRequest request;
    request.from = m_firstBar * BarSeconds();
    // The last bar is included, so the part ends where the next one would begin: at 0.5 s a move a
    // bar lasts 2 s, and indexes 2 to 3 run from 4 s to 8 s.
    request.to = (m_lastBar + 1) * BarSeconds();
    request.speed = PracticeRequest::kSpeedRange.minimum + m_speedSteps * kSpeedStep;
    request.noFail = m_noFail;
    request.loop = m_loop;
    return request;
}

void PracticePopup::StartPractice()
{
    if (!IsVisible() || m_level == nullptr || m_gameController == nullptr)
        return;
    m_gameController->PracticeLevel(*m_level, Request());
}

void PracticePopup::Refresh()
{
    // The title stands for the whole set: SetParts has to give all four labels together.
    if (m_level == nullptr || m_labels.title == nullptr)
        return;
    const PracticeRequest request = Request();
    m_labels.title->SetText(Engine::Debug::Format("Practice level {0}", m_level->Id()));
    m_labels.bars->SetText(Engine::Debug::Format("Bars {0}-{1} of {2}  ({3:.1f}-{4:.1f} s)", m_firstBar + 1,
                                                 m_lastBar + 1, m_barCount, request.from, *request.to));
    // Rounded, not cut: a sum of 0.05 steps can land a hair under a whole percent.
    m_labels.speed->SetText(Engine::Debug::Format("Speed {0}%", static_cast<int>(std::lround(request.speed * 100.0))));
    m_labels.terms->SetText(Engine::Debug::Format("No fail: {0}    Loop: {1}", m_noFail ? "on" : "off",
                                                  m_loop ? "on" : "off"));
}
} // namespace Zarnith
