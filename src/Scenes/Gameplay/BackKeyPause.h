#pragma once
#include "Common/BackButtonUtility.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class GameplayState;
class InfoScreen;

// The back key pauses a run in play and resumes a paused one, as the pause and play buttons do.
// It holds the play field's place on the back-key stack, so a popup over the field takes the key
// first and one press is never read twice.
class BackKeyPause final : public Engine::Component
{
public:
    void Initialize(GameplayState& state, InfoScreen& infoScreen);

protected:
    void OnDestroy() override;

private:
    void OnBack();

    GameplayState* m_state = nullptr;
    InfoScreen* m_infoScreen = nullptr;
    Moltrask::BackButtonUtility::Token m_handler = 0;
};
} // namespace Zarnith
