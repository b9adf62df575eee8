#include "Scenes/Gameplay/RestartKey.h"

#include <algorithm>

#include "Flow/GameOverPopup.h"
#include "Gameplay/Core/GameplayController.h"
#include "Gameplay/Core/GameplayState.h"

namespace Zarnith
{
namespace
{
// Frame times are sums of steps: a hold that lasts its fifth of a second must count as such.
constexpr double kSlack = 1e-6;

Engine::Application& App() { return Engine::Application::Current(); }
double Now() { return App().GetTime().UnscaledTime(); }
} // namespace

void RestartKey::Initialize(GameplayState& state, GameplayController& controller, GameOverPopup& gameOver)
{
    m_state = &state;
    m_controller = &controller;
    m_gameOver = &gameOver;
    App().GetInput().KeyPressed.Add(this, &RestartKey::OnKeyPressed);
    App().GetInput().InputDue.Add(this, &RestartKey::OnInputDue);
    App().AddListener(Engine::FrameStage::Input, *this);
}

void RestartKey::OnDestroy()
{
    if (m_state == nullptr)
        return;
    App().GetInput().KeyPressed.RemoveAll(this);
    App().GetInput().InputDue.RemoveAll(this);
    App().RemoveListener(Engine::FrameStage::Input, *this);
}

void RestartKey::OnKeyPressed(Engine::KeyCode key)
{
    if (key != kKey)
        return;
    m_pressedAt = Now();
    m_completesAt.reset();
}

// Before the frame's input is applied: a hold that completes within the frame asks for its moment,
// at which the key must still be down.
void RestartKey::OnFrameStage(Engine::FrameStage)
{
    if (!m_pressedAt || m_completesAt)
        return;
    Engine::InputState& input = App().GetInput();
    if (!input.GetKey(kKey))
    {
        m_pressedAt.reset();
        return;
    }
    const double completes = *m_pressedAt + kHoldSeconds;
    if (Now() + kSlack < completes)
        return;
    m_completesAt = std::min(completes, Now());
    input.QueuePointerMove(input.PointerPosition(), *m_completesAt);
}

void RestartKey::OnInputDue()
{
    if (!m_completesAt || Now() + 1e-9 < *m_completesAt)
        return;
    m_completesAt.reset();
    m_pressedAt.reset();
    if (App().GetInput().GetKey(kKey))
        RestartNow();
}

void RestartKey::RestartNow()
{
    if (m_state->Phase() == GameplayPhase::Play)
        m_controller->AbandonAndRestart();
    else if (m_state->Phase() == GameplayPhase::GameOver)
        (void)m_gameOver->RestartAtOnce();
}
} // namespace Zarnith
