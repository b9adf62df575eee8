/*
 * Subscribes on construction and completes at the first raise, so it must be created before the
 * awaited hide finishes.
 */
#include "Common/PopupAwaiter.h"

#include "Platform/Engine/Component.h"

namespace Moltrask
{
PopupAwaiter::PopupAwaiter(IPopup& popup) : m_popup(popup)
{
    if (const auto* component = dynamic_cast<const Engine::Component*>(&popup))
        m_popupAlive = component->GetLifetime().Token();
    m_popup.HideAnimationComplete().Add(this, &PopupAwaiter::Complete);
    m_subscribed = true;
}

PopupAwaiter::~PopupAwaiter() { Unsubscribe(); }

void PopupAwaiter::Unsubscribe()
{
    // The flag turns the destructor's call after Complete into a no-op.
    if (m_subscribed && m_popupAlive.IsAlive())
        m_popup.HideAnimationComplete().Remove(this, &PopupAwaiter::Complete);
    m_subscribed = false;
}

void PopupAwaiter::Complete()
{
    // Detached before completing, so a later hide cannot reach an awaiter whose waiter has
    // resumed.
    Unsubscribe();
    MarkCompleted(Delivery::Immediate);
}

PopupAwaiter GetAwaiter(IPopup& popup) { return PopupAwaiter(popup); }
} // namespace Moltrask
