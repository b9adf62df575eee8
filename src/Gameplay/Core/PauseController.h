#pragma once
#include "Common/Event.h"

namespace Zarnith
{
class GameplayState;

// The pause and play commands of the in-game screen; neither checks the phase it starts from.
class PauseController
{
public:
    explicit PauseController(GameplayState& state) : m_state(state) {}

    void Pause();
    void Resume();

    Moltrask::Event<> Paused;
    Moltrask::Event<> Resumed;

private:
    GameplayState& m_state;
};
} // namespace Zarnith
