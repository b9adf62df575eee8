#include "Flow/InfoScreen.h"

#include "Gameplay/Core/PauseController.h"
#include "Persistence/Preferences.h"

namespace Zarnith
{
void InfoScreen::Play()
{
    if (m_controller != nullptr)
        m_controller->Resume();
}

void InfoScreen::Pause()
{
    if (m_controller != nullptr)
        m_controller->Pause();
}

void InfoScreen::ToggleMusicSfx() { Preferences::ToggleAudioType(); }
} // namespace Zarnith
