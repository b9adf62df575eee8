/*
 * Plays a sound just before the popup opens and another just before it closes; without a sound
 * source both pass silently.
 */
#include "Flow/TutorialPopup.h"

#include "Audio/CommonSfx.h"

namespace Zarnith
{
void TutorialPopup::BeforeShowing()
{
    if (m_sfx != nullptr)
        m_sfx->Play(CommonSfx::Event::PopupOpening);
}

void TutorialPopup::BeforeHiding()
{
    if (m_sfx != nullptr)
        m_sfx->Play(CommonSfx::Event::PopupClosing);
}
} // namespace Zarnith
