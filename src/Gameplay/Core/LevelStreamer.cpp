/*
 * Feeds the engine's time to GameplayEvents while the phase is Play. Phase changes switch the
 * streaming on and off, and both the fixed tick and the input event end in CatchUp, which does
 * nothing while it is off.
 */
#include "Gameplay/Core/LevelStreamer.h"

#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Time.h"

namespace Zarnith
{
LevelStreamer::LevelStreamer(GameplayEvents& events, GameplayState& state)
    : m_isStreaming(false), m_state(state), m_events(events)
{
    // The phase may already be Play, in which case no change event would come to start the
    // streaming.
    SetIsStreaming(state.Phase() == GameplayPhase::Play);
    state.PhaseChanged.Add(this, &LevelStreamer::OnPhaseChanged);
    if (Engine::Application* application = Engine::Application::TryCurrent())
        application->GetInput().InputDue.Add(this, &LevelStreamer::CatchUp);
}

LevelStreamer::~LevelStreamer()
{
    // Uses the state reference, so the state must outlive this object. The application is looked
    // up again because it may be gone.
    m_state.PhaseChanged.RemoveAll(this);
    if (Engine::Application* application = Engine::Application::TryCurrent())
        application->GetInput().InputDue.RemoveAll(this);
}

void LevelStreamer::SetIsStreaming(bool streaming)
{
    // Only the change from off to on sets a new starting time; a repeated true leaves it alone.
    if (streaming && !m_isStreaming && Engine::Application::TryCurrent() != nullptr)
    {
        // The steps of play fall at fixed offsets from its start.
        Engine::Time::State().AlignFixedSteps();
        m_events.StartFollowing(Engine::Time::State().Time());
    }
    m_isStreaming = streaming;
}

void LevelStreamer::OnPhaseChanged(GameplayPhase phase) { SetIsStreaming(phase == GameplayPhase::Play); }

void LevelStreamer::CatchUp()
{
    if (m_isStreaming)
        m_events.Follow(Engine::Time::State().Time());
}

void LevelStreamer::FixedTick() { CatchUp(); }
} // namespace Zarnith
