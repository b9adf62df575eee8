#pragma once
#include "Platform/Engine/Tasks/Task.h"

namespace Engine
{
class Component;
class RectTransform;
} // namespace Engine

namespace Zarnith
{
// Brings a scrolled list to its start: the content's pivot is its centre, anchored at the top of
// the view, so half its height down puts its first row at the top.
class ContentScroller
{
public:
    static void ScrollToStart(Engine::RectTransform& content);
    // Waits until the content's layout has given it a height, then scrolls; ends with the owner.
    static Engine::Task<> WaitThenScroll(const Engine::Component& owner, Engine::RectTransform& content);
};
} // namespace Zarnith
