#pragma once
#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
class GameplayState;

// A diagnostic listener that logs every change of the run.
class Debugger
{
public:
    explicit Debugger(GameplayState& state);
    ~Debugger();
    Debugger(const Debugger&) = delete;
    Debugger& operator=(const Debugger&) = delete;

private:
    void OnPhaseChanged(GameplayPhase phase);
    void OnBeforeGameIsOver();
    void OnGameIsOver();
    void OnDied();
    void OnContinued();

    GameplayState& m_state;
};
} // namespace Zarnith
