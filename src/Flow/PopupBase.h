#pragma once
#include <cstdint>
#include <optional>

#include "Common/BackButtonUtility.h"
#include "Common/IPopup.h"
#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Tweening/Tween.h"

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Moltrask
{
// A dialog that scales in and out of view on unscaled time (so it neither freezes while the game
// is paused at time scale 0 nor hurries after a sped-up run), blocks input until it has fully
// appeared, and takes the back key while it is visible. Dialogs derive from it and fill in the hooks.
class PopupBase : public Engine::Component, public IPopup
{
public:
    static constexpr float kDefaultDuration = 0.3f;

    // The name the flow report gives the popup: its class name.
    virtual const char* Name() const = 0;

    // The object that the animation scales; a popup without one cannot show.
    void SetTarget(Engine::Transform& target) { m_target = &target; }
    // Blocks every press while it is active: from the start of a hide to the end of the next show.
    void SetInputBlocker(Engine::GameObject* blocker) { m_inputBlocker = blocker; }
    const std::optional<Engine::AnimationCurve>& Curve() const { return m_curve; }
    void SetCurve(std::optional<Engine::AnimationCurve> curve) { m_curve = std::move(curve); }
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    bool IsVisible() const { return m_isVisible; }

    void Show() override;
    Engine::Task<> ShowAsync() override;
    void Hide() override;
    Engine::Task<> HideAsync() override;

    Event<>& Shown() override { return m_shown; }
    Event<>& Hidden() override { return m_hidden; }
    Event<>& ShowAnimationComplete() override { return m_showAnimationComplete; }
    Event<>& HideAnimationComplete() override { return m_hideAnimationComplete; }
    // Runs while the popup is visible and the back key is released.
    Event<> BackButtonPressed;

    // Every popup of the game as it starts to show or to hide (the flow report listens).
    static Event<const PopupBase&>& AnyShowing();
    static Event<const PopupBase&>& AnyHiding();

protected:
    virtual void BeforeShowing() {}
    virtual void AfterShowing() {}
    virtual void BeforeHiding() {}
    virtual void AfterHiding() {}
    virtual Engine::Task<> FadeInAsync();
    virtual Engine::Task<> FadeOutAsync();

    void SetScaleFromCurve(float x);
    void OnBackButtonPressed() { BackButtonPressed.Raise(); }

    void OnDestroy() override;

private:
    // Animates the parameter from where it stands, so a hide that cuts a show short shrinks from
    // the size the show had reached, in the matching share of the duration.
    Engine::Task<> AnimateTo(float end);
    void SetBlockerActive(bool active);
    void ReleaseBackKey();

    Engine::Transform* m_target = nullptr;
    Engine::GameObject* m_inputBlocker = nullptr;
    std::optional<Engine::AnimationCurve> m_curve;
    float m_duration = kDefaultDuration;
    float m_parameter = 0.0f;
    bool m_isVisible = false;
    // Each show or hide starts a new transition; an older one that wakes up after it stops there.
    std::uint64_t m_transition = 0;
    Engine::Tween m_tween;
    BackButtonUtility::Token m_backHandler = 0;
    BackButtonUtility::Token m_backHold = 0;

    Event<> m_shown;
    Event<> m_hidden;
    Event<> m_showAnimationComplete;
    Event<> m_hideAnimationComplete;
};
} // namespace Moltrask
