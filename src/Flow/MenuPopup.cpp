/*
 * Plays the opening sound as a show begins and the closing sound as a hide begins, ahead of the
 * animation.
 */
#include "Flow/MenuPopup.h"

#include "Audio/CommonSfx.h"

namespace Zarnith
{
void MenuPopup::BeforeShowing()
{
    if (m_sfx != nullptr)
        m_sfx->Play(CommonSfx::Event::PopupOpening);
}

void MenuPopup::BeforeHiding()
{
    if (m_sfx != nullptr)
        m_sfx->Play(CommonSfx::Event::PopupClosing);
}
} // namespace Zarnith
