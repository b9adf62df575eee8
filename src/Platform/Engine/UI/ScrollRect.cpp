#include "Platform/Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
namespace
{
constexpr float kStopSpeed = 10.0f; // canvas units per second
constexpr float kHoldStillSeconds = 0.1f;
}

RectTransform& ScrollRect::Viewport() const
{
    return m_viewport ? *m_viewport : static_cast<RectTransform&>(GetTransform());
}

void ScrollRect::SetViewport(RectTransform* viewport)
{
    m_viewport = viewport;
    if (!Viewport().GetGameObject().GetComponent<RectMask>())
        Viewport().GetGameObject().AddComponent<RectMask>();
}

void ScrollRect::Awake() { SetViewport(m_viewport); }

void ScrollRect::OnDisable()
{
    m_dragging = false;
    m_velocity = 0.0f;
    if (Canvas* canvas = Canvas::Of(GetTransform()))
        canvas->Forget(*this);
}

void ScrollRect::Range(float& minUp, float& maxUp) const
{
    const Rect view = Viewport().WorldRect();
    const Rect content = m_content->WorldRect();
    // The content's top may rise above the viewport's top until their bottoms meet; a content
    // shorter than the viewport stays aligned to the top.
    minUp = view.YMax() - content.YMax();
    maxUp = std::max(minUp, view.y - content.y);
}

float ScrollRect::MoveContent(float up)
{
    if (!m_content)
        return 0.0f;
    float minUp = 0.0f;
    float maxUp = 0.0f;
    Range(minUp, maxUp);
    const float moved = Mathf::Clamp(up, minUp, maxUp);
    if (moved != 0.0f)
    {
        const float parentScale = m_content->Parent() ? m_content->Parent()->LossyScale().y : 1.0f;
        const Vector2 position = m_content->AnchoredPosition();
        m_content->SetAnchoredPosition({position.x, position.y + moved / (parentScale != 0.0f ? parentScale : 1.0f)});
    }
    return moved;
}

void ScrollRect::ClampContent()
{
    if (MoveContent(0.0f) != 0.0f)
        m_velocity = 0.0f;
}

float ScrollRect::VerticalScroll() const
{
    if (!m_content)
        return 0.0f;
    const Rect view = Viewport().WorldRect();
    const Rect content = m_content->WorldRect();
    const float travel = content.height - view.height;
    return travel > 0.0f ? Mathf::Clamp01((content.YMax() - view.YMax()) / travel) : 0.0f;
}

void ScrollRect::OnBeginDrag()
{
    m_dragging = true;
    m_velocity = 0.0f;
}

void ScrollRect::OnDrag(Vector2 delta)
{
    const float moved = MoveContent(delta.y);
    m_lastDragTime = Time::UnscaledTime();
    const float dt = Time::UnscaledDeltaTime();
    if (dt > 0.0f)
    {
        // Smooth the speed so that one uneven frame does not fling the list.
        const float speed = moved / dt;
        m_velocity = Mathf::Lerp(m_velocity, speed, 0.5f);
    }
}

void ScrollRect::OnEndDrag()
{
    m_dragging = false;
    if (Time::UnscaledTime() - m_lastDragTime > kHoldStillSeconds)
        m_velocity = 0.0f; // the finger rested before it let go
}

void ScrollRect::OnScroll(float notches)
{
    m_velocity = 0.0f;
    // A notch away from the user shows what lies above: the content moves down.
    MoveContent(-notches * m_scrollSensitivity);
}

void ScrollRect::Update()
{
    if (m_dragging || m_velocity == 0.0f)
        return;
    if (!m_inertia)
    {
        m_velocity = 0.0f;
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    const float wanted = m_velocity * dt;
    if (MoveContent(wanted) != wanted)
        m_velocity = 0.0f; // reached an end
    else
        m_velocity *= std::pow(m_decelerationRate, dt);
    if (std::fabs(m_velocity) < kStopSpeed)
        m_velocity = 0.0f;
}
} // namespace Engine
