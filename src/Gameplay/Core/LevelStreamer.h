#pragma once
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Injection/Contracts.h"

namespace Zarnith
{
class GameplayEvents;
class GameplayState;

// Moves the gameplay position with the engine's scaled clock while the phase is Play: from the
// moment play starts (the first tap's own time), on every fixed step, and just before every input,
// so the timeline has judged everything due before a tap when the tap is applied.
class LevelStreamer : public Engine::IFixedTickable
{
public:
    LevelStreamer(GameplayEvents& events, GameplayState& state);
    ~LevelStreamer() override;
    LevelStreamer(const LevelStreamer&) = delete;
    LevelStreamer& operator=(const LevelStreamer&) = delete;

    bool IsStreaming() const { return m_isStreaming; }
    void SetIsStreaming(bool streaming);
    GameplayEvents& Events() const { return m_events; }

    void FixedTick() override;

private:
    void OnPhaseChanged(GameplayPhase phase);
    void CatchUp();

    bool m_isStreaming;
    GameplayState& m_state;
    GameplayEvents& m_events;
};
} // namespace Zarnith
