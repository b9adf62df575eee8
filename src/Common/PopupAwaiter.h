#pragma once
#include "Common/AwaiterBase.h"
#include "Common/IPopup.h"

namespace Moltrask
{
// Waits for a popup's next hide animation to finish; resumes on the thread that raised it.
class PopupAwaiter final : public AwaiterBase
{
public:
    explicit PopupAwaiter(IPopup& popup);
    ~PopupAwaiter() override;

    void Complete();

private:
    void Unsubscribe();

    IPopup& m_popup;
    // The popup's own lifetime when it is a component: a destroyed popup is left alone.
    Engine::LifetimeToken m_popupAlive;
    bool m_subscribed = false;
};

PopupAwaiter GetAwaiter(IPopup& popup);
} // namespace Moltrask
