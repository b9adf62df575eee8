#pragma once
#include "Common/BackButtonUtility.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Persistence/ControlBindings.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"

namespace Zarnith
{
class GameplayState;
class InfoScreen;

// While a run is in play, or waits for its first tap, the back key pauses it: a handler on the
// back key's stack, so a dialog over the field takes the key first and one press is handled once.
// Resuming is the pause menu's own back key. The pause keys of the player's controls (the Pause
// key and a pad's Start, unless chosen otherwise) pause it too, and do nothing elsewhere: unlike
// the back key they never leave a screen or quit.
class BackKeyPause final : public Engine::Component
{
public:
    void Initialize(GameplayState& state, InfoScreen& infoScreen);

protected:
    void OnDestroy() override;

private:
    void OnPhaseChanged(GameplayPhase phase);
    void OnCountInChanged(bool counting);
    void OnKeyPressed(Engine::KeyCode key);

    GameplayState* m_state = nullptr;
    InfoScreen* m_infoScreen = nullptr;
    Moltrask::BackButtonUtility::Token m_handler = 0;
    ControlBindings m_controls = ControlBindings::Defaults();
};
} // namespace Zarnith
