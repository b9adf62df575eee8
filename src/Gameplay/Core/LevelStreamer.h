#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Injection/Contracts.h"

namespace Zarnith
{
class GameplayEvents;
class GameplayState;

// Advances the gameplay position by one fixed step on every fixed step while the phase is Play.
class LevelStreamer : public Engine::IFixedTickable
{
public:
    LevelStreamer(GameplayEvents& events, GameplayState& state);
    ~LevelStreamer() override;
    LevelStreamer(const LevelStreamer&) = delete;
    LevelStreamer& operator=(const LevelStreamer&) = delete;

    bool IsStreaming() const { return m_isStreaming; }
    void SetIsStreaming(bool streaming) { m_isStreaming = streaming; }
    GameplayEvents& Events() const { return m_events; }

    void FixedTick() override;

private:
    void OnPhaseChanged(GameplayPhase phase);

    bool m_isStreaming;
    GameplayState& m_state;
    GameplayEvents& m_events;
};
} // namespace Zarnith
