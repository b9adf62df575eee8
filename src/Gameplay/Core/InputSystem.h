#pragma once
#include "Common/Event.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class GameplayController;
class GameplayState;

// Turns the player's taps into the start of a run and into turns of the eye.
class InputSystem : public Engine::Component
{
public:
    void Initialize(GameplayController& controller, GameplayState& state);

    // The first tap of a run both starts it and turns the eye; outside Setup and Play taps do nothing.
    // While a watched run plays its own taps, the viewer's are not the run's and do nothing.
    void Click();
    void FollowScript() { m_followsScript = true; }
    // A tap of the script that plays the run.
    void ScriptedClick();
    void Exit();

    // A tap that started the run or turned the eye, raised before it does.
    Moltrask::Event<> Tapped;
    // A tap outside Setup and Play (after the run was lost, paused), at its moment.
    Moltrask::Event<> TapRefused;

private:
    void Tap();

    GameplayController* m_controller = nullptr;
    GameplayState* m_state = nullptr;
    bool m_followsScript = false;
};
} // namespace Zarnith
