/*
 * Places a scrolled list's content so that its first row is at the top, waiting frame by frame
 * while the content has no height.
 */
#include "Flow/ContentScroller.h"

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Tasks/FrameWaits.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Zarnith
{
void ContentScroller::ScrollToStart(Engine::RectTransform& content)
{
    // A content 800 high goes to y = -400.
    content.SetAnchoredPosition({0.0f, -content.Size().y * 0.5f});
}

Engine::Task<> ContentScroller::WaitThenScroll(const Engine::Component& owner, Engine::RectTransform& content)
{
    while (content.Size().y <= 0.0f)
        co_await Engine::NextFrame();
    ScrollToStart(content);
}
} // namespace Zarnith
