#pragma once
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
// What a canvas's subtree inherits on the way down: group alpha, whether the pointer may reach
// it, and the clip of the masks above it (world rectangle).
struct CanvasWalkState
{
    float alpha = 1.0f;
    bool passesPointer = true;
    bool clipped = false;
    Rect clip;

    bool Shows(Vector2 world) const { return !clipped || clip.Contains(world); }
};

// Visits the active UI objects below a canvas root in drawing order (parents before children,
// earlier siblings first), skipping nested canvases, which handle themselves.
template <class Visit>
void WalkCanvas(RectTransform& rect, CanvasWalkState state, Visit& visit, bool isRoot = true)
{
    GameObject& object = rect.GetGameObject();
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    if (!isRoot && object.GetComponent<Canvas>())
        return;
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->IsActiveAndEnabled())
    {
        state.alpha *= group->Alpha();
        state.passesPointer = state.passesPointer && group->PassesPointer();
    }
    visit(object, rect, state);
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->IsActiveAndEnabled())
    {
        const Rect own = rect.WorldRect();
        state.clip = state.clipped ? state.clip.Intersect(own) : own;
        state.clipped = true;
    }
    for (Transform* child : rect.Children())
        if (auto* childRect = dynamic_cast<RectTransform*>(child))
            WalkCanvas(*childRect, state, visit, false);
}
} // namespace Engine
