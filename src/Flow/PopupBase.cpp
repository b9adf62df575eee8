/*
 * Runs the show and hide of a dialog as coroutines around one scale tween. Either call can
 * interrupt the other: it takes a new transition number, and the older coroutine stops when it
 * wakes and finds the number changed. The back key follows along, with a handler while the popup
 * is visible and a hold on the key while it hides.
 */
#include "Flow/PopupBase.h"

#include <cmath>
#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweening/TweenWait.h"
#include "Platform/Engine/Tweening/Tweens.h"

namespace Moltrask
{
Event<const PopupBase&>& PopupBase::AnyShowing()
{
    // Created on first use, so listeners can subscribe before any popup exists.
    static Event<const PopupBase&> s_showing;
    return s_showing;
}

Event<const PopupBase&>& PopupBase::AnyHiding()
{
    static Event<const PopupBase&> s_hiding;
    return s_hiding;
}

void PopupBase::OnDestroy()
{
    // A popup that ends while visible or mid-hide gives the key back; its tween ends with it.
    BackButtonUtility::RemoveHandler(m_backHandler);
    ReleaseBackKey();
}

void PopupBase::Show() { (void)ShowAsync(); }
void PopupBase::Hide() { (void)HideAsync(); }

Engine::Task<> PopupBase::ShowAsync()
{
    if (m_isVisible)
        co_return;
    // Checked before any state changes, so a failed show leaves the popup hidden and the back key
    // untouched.
    if (m_target == nullptr)
        throw std::logic_error("The popup on " + GetGameObject().Name() + " has no target to animate");
    m_isVisible = true;
    const std::uint64_t transition = ++m_transition;
    // A show that cuts a hide short takes the key back at once.
    ReleaseBackKey();
    m_backHandler = BackButtonUtility::PushHandler([this] { OnBackButtonPressed(); });
    AnyShowing().Raise(*this);
    BeforeShowing();
    GetGameObject().SetActive(true);
    co_await FadeInAsync();
    // If a show takes number 1 and a hide then takes 2, the show stops here: the blocker stays
    // active and Shown is not raised.
    if (transition != m_transition)
        co_return;
    SetBlockerActive(false);
    m_shown.Raise();
    AfterShowing();
    m_showAnimationComplete.Raise();
}

Engine::Task<> PopupBase::HideAsync()
{
    if (!m_isVisible)
        co_return;
    // Drops at the start of the hide, not its end, so a second hide does nothing and a new show
    // can cut in.
    m_isVisible = false;
    const std::uint64_t transition = ++m_transition;
    BackButtonUtility::RemoveHandler(m_backHandler);
    m_backHandler = 0;
    // The popup's handler is gone but the popup is still on screen, so the key is held until the
    // hide ends or a show replaces it.
    if (m_backHold == 0)
        m_backHold = BackButtonUtility::Disable();
    SetBlockerActive(true);
    AnyHiding().Raise(*this);
    BeforeHiding();
    co_await FadeOutAsync();
    if (transition != m_transition)
        co_return;
    m_hidden.Raise();
    GetGameObject().SetActive(false);
    AfterHiding();
    ReleaseBackKey();
    m_hideAnimationComplete.Raise();
}

Engine::Task<> PopupBase::FadeInAsync() { return AnimateTo(1.0f); }
Engine::Task<> PopupBase::FadeOutAsync() { return AnimateTo(0.0f); }

Engine::Task<> PopupBase::AnimateTo(float end)
{
    // The transition before this one stops writing the scale.
    m_tween.Kill();
    // With a duration of 0.3, a hide that starts at parameter 0.4 takes 0.3 * 0.4 = 0.12 seconds.
    const float seconds = m_duration * std::fabs(end - m_parameter);
    // Covers a zero duration and a parameter already at its end, where there is nothing to
    // animate.
    if (seconds <= 0.0f)
    {
        SetScaleFromCurve(end);
        co_return;
    }
    m_tween = Engine::Tweens::Value(m_parameter, end, seconds, [this](float x) { SetScaleFromCurve(x); })
                  .SetUpdate(true)
                  .SetTarget(this, GetLifetime().Token());
    co_await Engine::WaitFor(m_tween);
}

void PopupBase::SetScaleFromCurve(float x)
{
    // Stores the position on the curve, not the scale read from it, so an interrupted animation
    // continues from the same point.
    m_parameter = x;
    const float v = m_curve ? m_curve->Evaluate(x) : x;
    m_target->SetLocalScale({v, v, v});
}

void PopupBase::SetBlockerActive(bool active)
{
    if (m_inputBlocker != nullptr)
        m_inputBlocker->SetActive(active);
}

void PopupBase::ReleaseBackKey()
{
    BackButtonUtility::Enable(m_backHold);
    m_backHold = 0;
}
} // namespace Moltrask
