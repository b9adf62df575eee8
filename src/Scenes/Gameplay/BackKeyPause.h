#pragma once
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class GameplayState;
class InfoScreen;

// The back key pauses a run in play and resumes a paused one, as the pause and play buttons do.
class BackKeyPause final : public Engine::Component
{
public:
    void Initialize(GameplayState& state, InfoScreen& infoScreen)
    {
        m_state = &state;
        m_infoScreen = &infoScreen;
    }

protected:
    void Update() override;

private:
    GameplayState* m_state = nullptr;
    InfoScreen* m_infoScreen = nullptr;
};
} // namespace Zarnith
