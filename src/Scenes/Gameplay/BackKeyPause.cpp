#include "Scenes/Gameplay/BackKeyPause.h"

#include "Flow/InfoScreen.h"
#include "Gameplay/Core/GameplayState.h"
#include "Platform/Engine/Input.h"

namespace Zarnith
{
void BackKeyPause::Update()
{
    if (m_state == nullptr || !Engine::Input::GetKeyUp(Engine::KeyCode::Escape))
        return;
    if (m_state->Phase() == GameplayPhase::Play)
        m_infoScreen->Pause();
    else if (m_state->Phase() == GameplayPhase::Pause)
        m_infoScreen->Play();
}
} // namespace Zarnith
