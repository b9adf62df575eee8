#include "Scenes/Gameplay/BackKeyPause.h"

#include "Flow/InfoScreen.h"
#include "Gameplay/Core/GameplayState.h"

namespace Zarnith
{
void BackKeyPause::Initialize(GameplayState& state, InfoScreen& infoScreen)
{
    m_state = &state;
    m_infoScreen = &infoScreen;
    m_handler = Moltrask::BackButtonUtility::PushHandler([this] { OnBack(); });
}

void BackKeyPause::OnDestroy() { Moltrask::BackButtonUtility::RemoveHandler(m_handler); }

void BackKeyPause::OnBack()
{
    if (m_state->Phase() == GameplayPhase::Play)
        m_infoScreen->Pause();
    else if (m_state->Phase() == GameplayPhase::Pause && m_infoScreen->IsCountingIn())
        m_infoScreen->Pause(); // the count stops: the player is not ready after all
    else if (m_state->Phase() == GameplayPhase::Pause)
        m_infoScreen->Play();
}
} // namespace Zarnith
