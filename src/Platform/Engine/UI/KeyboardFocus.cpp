/*
 * Moves a single focus between buttons by key and clicks the focused one. Each Update first drops
 * a focus that no longer holds, then turns the frame's key into a move, a step or a click. Moves
 * gather their candidates afresh from the loaded scenes and end in Focus, which changes the
 * button, its lifetime token and its frame together. The static functions work through the
 * instance whose Awake ran last.
 */
#include "Platform/Engine/UI/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Gamepad.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/FocusFrame.h"
#include "Platform/Engine/UI/FocusScope.h"
#include "Platform/Engine/UI/InputBlocker.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
namespace
{
Vector2 ScreenCentre(const Button& button)
{
    const auto& rect = button.GetGameObject().GetTransformAs<RectTransform>();
    const Canvas* canvas = Canvas::Of(rect);
    if (canvas == nullptr)
        return {};
    const Rect screen = canvas->ScreenRect(rect);
    return {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
}
} // namespace

Button* KeyboardFocus::Focused()
{
    // The button may have been destroyed since the last Update, so the token decides whether the
    // stored pointer may be handed out.
    return s_current != nullptr && s_current->m_focusedAlive.IsAlive() ? s_current->m_focused : nullptr;
}

void KeyboardFocus::FocusIfServed(Button* button)
{
    if (s_current != nullptr)
        s_current->Focus(button);
}

void KeyboardFocus::OnDestroy()
{
    // Another instance may have registered itself since; its registration must stay.
    if (s_current == this)
        s_current = nullptr;
}

std::vector<Button*> KeyboardFocus::Candidates() const
{
    std::vector<Button*> found;
    const FocusScope* scope = FocusScope::Current();
    for (Scene* scene : Application::Current().GetSceneManager().LoadedScenes())
        for (Button* button : scene->FindComponents<Button>())
        {
            const Canvas* canvas = Canvas::Of(button->GetTransform());
            if (button->IsInteractable() && canvas != nullptr && canvas->IsActiveAndEnabled() &&
                (scope == nullptr || scope->Contains(button->GetTransform())))
                found.push_back(button);
        }
    std::stable_sort(found.begin(), found.end(), [](const Button* a, const Button* b) {
        const Vector2 pa = ScreenCentre(*a);
        const Vector2 pb = ScreenCentre(*b);
        // Buttons within a few pixels of one height count as one row.
        if (std::fabs(pa.y - pb.y) > 4.0f)
            return pa.y < pb.y;
        return pa.x < pb.x;
    });
    return found;
}

void KeyboardFocus::Revalidate()
{
    if (m_focused == nullptr)
        return;
    const FocusScope* scope = FocusScope::Current();
    // The token is tested first because the later checks dereference the button.
    if (!m_focusedAlive.IsAlive() || !m_focused->IsInteractable() ||
        (scope != nullptr && !scope->Contains(m_focused->GetTransform())))
        Focus(nullptr);
}

FocusFrame& KeyboardFocus::FrameOf(Button& button)
{
    GameObject& owner = button.GetGameObject();
    // A button focused before still has its hidden frame as a direct child; reusing it keeps
    // frames from piling up.
    for (Transform* child : owner.GetTransform().Children())
        if (auto* frame = child->GetGameObject().GetComponent<FocusFrame>())
            return *frame;
    // Made in the button's own scene, under it, so that it goes with the button.
    GameObject& object = owner.GetScene().CreateObjectWith(
        "FocusFrame", &owner.GetTransform(), [](GameObject& o) { return std::make_unique<RectTransform>(o); });
    object.GetTransformAs<RectTransform>().Stretch();
    FocusFrame& frame = object.AddComponent<FocusFrame>();
    frame.SetColor(kFrameColor);
    // The frame covers the button's surroundings and must not take presses itself.
    frame.SetRaycastTarget(false);
    return frame;
}

void KeyboardFocus::Focus(Button* button)
{
    // The frame is a child of the button and goes with it, so the button's token guards this
    // pointer too. It is hidden, not destroyed, for FrameOf to find again.
    if (m_frame != nullptr && m_focusedAlive.IsAlive())
        m_frame->GetGameObject().SetActive(false);
    m_frame = nullptr;
    m_focused = button;
    m_focusedAlive = button != nullptr ? button->GetLifetime().Token() : LifetimeToken{};
    if (button == nullptr)
        return;
    m_frame = &FrameOf(*button);
    m_frame->GetGameObject().SetActive(true);
}

void KeyboardFocus::MoveNext(bool backwards)
{
    const std::vector<Button*> candidates = Candidates();
    if (candidates.empty())
        return Focus(nullptr);
    const auto at = std::find(candidates.begin(), candidates.end(), m_focused);
    // With no focus, or one that is no longer a candidate, Tab starts at the first button and
    // Shift+Tab at the last.
    if (at == candidates.end())
        return Focus(backwards ? candidates.back() : candidates.front());
    const auto index = static_cast<std::size_t>(at - candidates.begin());
    const std::size_t count = candidates.size();
    // Wraps at both ends. Adding count - 1 steps back without taking the unsigned index below
    // zero: of 3 buttons, index 0 goes back to (0 + 2) % 3 = 2.
    Focus(candidates[backwards ? (index + count - 1) % count : (index + 1) % count]);
}

void KeyboardFocus::MoveToward(Vector2 direction)
{
    const std::vector<Button*> candidates = Candidates();
    // Being in the fresh list also shows that the focused button still exists before its centre is
    // read.
    if (m_focused == nullptr || std::find(candidates.begin(), candidates.end(), m_focused) == candidates.end())
        return Focus(candidates.empty() ? nullptr : candidates.front());
    const Vector2 from = ScreenCentre(*m_focused);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* candidate : candidates)
    {
        const Vector2 offset = ScreenCentre(*candidate) - from;
        const float along = offset.x * direction.x + offset.y * direction.y;
        // Skips buttons behind, or level with, the focused one along the direction.
        if (candidate == m_focused || along <= 1.0f)
            continue;
        const float across = std::fabs(offset.x * direction.y - offset.y * direction.x);
        // Sideways distance counts double, so a button straight ahead beats a nearer one off to
        // the side: going right, an offset of (100, 0) scores 100 and (60, 30) scores 60 + 2 * 30
        // = 120.
        const float score = along + 2.0f * across;
        if (score < bestScore)
        {
            bestScore = score;
            best = candidate;
        }
    }
    // With nothing that way the focus stays put; unlike MoveNext, this does not wrap.
    if (best != nullptr)
        Focus(best);
}

void KeyboardFocus::Update()
{
    // Runs before the early return, so a stale focus is dropped even in frames without a key or
    // under a blocker.
    Revalidate();
    if (!Input::AnyKeyDown() || InputBlocker::AnyActive())
        return;
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const FocusScope* scope = FocusScope::Current();
    const bool screenKeys = scope != nullptr && scope->OwnsArrowsAndSpace();
    // Screen pixels: y grows downwards.
    if (Input::GetKeyDown(KeyCode::Tab))
        MoveNext(shift);
    else if (screenKeys)
    {
        if (m_focused != nullptr && Input::GetKeyDown(KeyCode::Return))
            m_focused->Click();
    }
    else if (Input::GetKeyDown(KeyCode::Up))
        MoveToward({0, -1});
    else if (Input::GetKeyDown(KeyCode::Down))
        MoveToward({0, 1});
    else if (Input::GetKeyDown(KeyCode::Left) || Input::GetKeyDown(KeyCode::Right))
    {
        const int step = Input::GetKeyDown(KeyCode::Left) ? -1 : 1;
        // A button with OnStep listeners takes Left and Right as -1 and +1, and the focus stays on
        // it.
        if (m_focused != nullptr && !m_focused->OnStep.Empty())
            m_focused->OnStep.Raise(step);
        else
            MoveToward({static_cast<float>(step), 0});
    }
    else if (m_focused != nullptr && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space) ||
                                     Gamepad::AnyPressKeyDown(Input::State())))
        m_focused->Click();
}
} // namespace Engine
