#include "Scenes/Gameplay/BackKeyPause.h"

#include "Gameplay/Core/GameplayState.h"
#include "Flow/InfoScreen.h"

namespace Zarnith
{
void BackKeyPause::Initialize(GameplayState& state, InfoScreen& infoScreen)
{
    m_state = &state;
    m_infoScreen = &infoScreen;
    m_state->PhaseChanged.Add(this, &BackKeyPause::OnPhaseChanged);
    OnPhaseChanged(m_state->Phase());
}

void BackKeyPause::OnPhaseChanged(GameplayPhase phase)
{
    if (phase == GameplayPhase::Play && m_handler == 0)
        m_handler = Moltrask::BackButtonUtility::PushHandler([this] { m_infoScreen->Pause(); });
    else if (phase != GameplayPhase::Play)
    {
        Moltrask::BackButtonUtility::RemoveHandler(m_handler);
        m_handler = 0;
    }
}

void BackKeyPause::OnDestroy()
{
    if (m_state != nullptr)
        m_state->PhaseChanged.RemoveAll(this);
    Moltrask::BackButtonUtility::RemoveHandler(m_handler);
    m_handler = 0;
}
} // namespace Zarnith
