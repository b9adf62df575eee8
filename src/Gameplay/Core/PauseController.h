#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
class GameplayState;

// The pause and play commands of the in-game screen. A run paused before its first tap resumes
// waiting for it ("Tap to start"); any other pause resumes into play.
class PauseController
{
public:
    explicit PauseController(GameplayState& state) : m_state(state) {}

    void Pause();
    void Resume();
    // The pause came before the run's first tap: resuming starts nothing.
    bool ResumesIntoSetup() const { return m_resumeInto == GameplayPhase::Setup; }

    Moltrask::Event<> Paused;
    Moltrask::Event<> Resumed;

private:
    GameplayState& m_state;
    GameplayPhase m_resumeInto = GameplayPhase::Play;
};
} // namespace Zarnith
