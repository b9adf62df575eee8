/*
 * Acts once in one of two roles: it opens the leaderboards as soon as the controller has an
 * activity, or it ends the watching of a replay. For the second role it follows each gameplay
 * state the controller creates, and events set the time at which Update tells the theatre to
 * return. Once it has acted, m_done keeps Update idle.
 */
#include "Flow/ReplayUsher.h"

#include "Flow/GameController.h"
#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/Application.h"
#include "Replays/IReplayTheatre.h"
#include "Services/ILeaderboardsController.h"

namespace Zarnith
{
void ReplayUsher::Initialize(Role role, GameController& controller, IReplayTheatre& theatre,
                             ILeaderboardsController& leaderboards)
{
    m_role = role;
    m_controller = &controller;
    m_theatre = &theatre;
    m_leaderboards = &leaderboards;
    // Opening the leaderboards only needs the polling in Update, so that role subscribes to
    // nothing.
    if (m_role != Role::EndWatch)
        return;
    m_controller->GameplayStateCreated.Add(this, &ReplayUsher::OnGameplayStateCreated);
    m_controller->GameplayStateDestroyed.Add(this, &ReplayUsher::OnGameplayStateDestroyed);
    m_controller->ActivityChanged.Add(this, &ReplayUsher::OnActivityChanged);
}

void ReplayUsher::OnDestroy()
{
    OnGameplayStateDestroyed();
    if (m_controller != nullptr)
    {
        m_controller->GameplayStateCreated.RemoveAll(this);
        m_controller->GameplayStateDestroyed.RemoveAll(this);
        m_controller->ActivityChanged.RemoveAll(this);
    }
}

double ReplayUsher::Now() const { return Engine::Application::Current().GetTime().UnscaledTime(); }

void ReplayUsher::OnGameplayStateCreated(GameplayState& state)
{
    // Lets go of the previous state first, so a game over is heard from one state at a time.
    OnGameplayStateDestroyed();
    m_state = &state;
    m_state->GameIsOver.Add(this, &ReplayUsher::OnGameIsOver);
}

void ReplayUsher::OnGameplayStateDestroyed()
{
    // Also reached from OnDestroy and before a new state is taken, when there may be no state to
    // leave.
    if (m_state != nullptr)
        m_state->GameIsOver.RemoveAll(this);
    m_state = nullptr;
}

// A finished run stays on screen for kEndPause before the return.
void ReplayUsher::OnGameIsOver() { m_endAt = Now() + kEndPause; }

void ReplayUsher::OnActivityChanged(GameActivity previous, GameActivity)
{
    // Leaving a survival or level run makes the return due at once, replacing a pause that is
    // still running.
    if (previous == GameActivity::SurvivalMode || previous == GameActivity::LevelMode)
        m_endAt = Now();
}

void ReplayUsher::Update()
{
    if (m_controller == nullptr || m_done)
        return;
    if (m_role == Role::OpenLeaderboard)
    {
        // No activity yet means the controller is not ready for this, so the check repeats next
        // frame.
        if (m_controller->Activity() == GameActivity::None)
            return;
        m_done = true;
        m_leaderboards->ShowLeaderboards();
        return;
    }
    // A due time alone is not enough: the theatre must be watching, so an ordinary run that ends
    // returns nowhere.
    if (m_endAt && Now() >= *m_endAt && m_theatre->Watching())
    {
        m_done = true;
        m_theatre->Return();
    }
}
} // namespace Zarnith
