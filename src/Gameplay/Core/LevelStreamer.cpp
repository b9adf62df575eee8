#include "Gameplay/Core/LevelStreamer.h"

#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/Time.h"

namespace Zarnith
{
LevelStreamer::LevelStreamer(GameplayEvents& events, GameplayState& state)
    : m_isStreaming(state.Phase() == GameplayPhase::Play), m_state(state), m_events(events)
{
    state.PhaseChanged.Add(this, &LevelStreamer::OnPhaseChanged);
}

LevelStreamer::~LevelStreamer() { m_state.PhaseChanged.RemoveAll(this); }

void LevelStreamer::OnPhaseChanged(GameplayPhase phase) { m_isStreaming = phase == GameplayPhase::Play; }

void LevelStreamer::FixedTick()
{
    if (m_isStreaming)
        m_events.Advance(Engine::Time::State().DeltaTime());
}
} // namespace Zarnith
