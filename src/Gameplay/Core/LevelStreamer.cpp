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
    SetIsStreaming(state.Phase() == GameplayPhase::Play);
    state.PhaseChanged.Add(this, &LevelStreamer::OnPhaseChanged);
    // Given up between two steps (the restart key, seen in a frame's update), the timeline first
    // reaches that instant, as it does before an input.
    state.Abandoning.Add(this, &LevelStreamer::CatchUp);
    if (Engine::Application* application = Engine::Application::TryCurrent())
        application->GetInput().InputDue.Add(this, &LevelStreamer::CatchUp);
}

LevelStreamer::~LevelStreamer()
{
    m_state.PhaseChanged.RemoveAll(this);
    m_state.Abandoning.RemoveAll(this);
    if (Engine::Application* application = Engine::Application::TryCurrent())
        application->GetInput().InputDue.RemoveAll(this);
}

void LevelStreamer::SetIsStreaming(bool streaming)
{
    if (streaming && !m_isStreaming && Engine::Application::TryCurrent() != nullptr)
    {
        // The steps of play fall at fixed offsets from its start.
        Engine::Time::State().AlignFixedSteps();
        m_events.StartFollowing(Engine::Time::State().Time());
    }
    else if (!streaming && m_isStreaming)
        m_events.Halt();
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
