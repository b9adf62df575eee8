#pragma once
#include "Common/BackButtonUtility.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
class GameplayState;
class InfoScreen;

// While a run is in play the back key pauses it: a handler on the back key's stack, so a dialog
// over the field takes the key first and one press is handled once. Resuming is the pause
// menu's own back key.
class BackKeyPause final : public Engine::Component
{
public:
    void Initialize(GameplayState& state, InfoScreen& infoScreen);

protected:
    void OnDestroy() override;

private:
    void OnPhaseChanged(GameplayPhase phase);
    void OnCountInChanged(bool counting);

    GameplayState* m_state = nullptr;
    InfoScreen* m_infoScreen = nullptr;
    Moltrask::BackButtonUtility::Token m_handler = 0;
};
} // namespace Zarnith
