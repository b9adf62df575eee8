/*
 * Places the children from a single parameter, either set directly or driven by Update() from the
 * elapsed time. The width, height and arc setters redraw at parameter 0, the full-size layout. The
 * animation stops once the elapsed time reaches the duration, and enabling again restarts it.
 */
#include "Gameplay/Enemies/MultiSpiral.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
void MultiSpiral::SetWidth(float width)
{
    m_width = width;
    UpdateSpirals(0.0f);
}

void MultiSpiral::SetHeight(float height)
{
    m_height = height;
    UpdateSpirals(0.0f);
}

void MultiSpiral::SetArc(float degrees)
{
    m_arc = degrees;
    UpdateSpirals(0.0f);
}

void MultiSpiral::SetParameter(float value)
{
    m_parameter = Engine::Mathf::Clamp(value, 0.0f, 10.0f);
    UpdateSpirals(m_parameter);
}

void MultiSpiral::UpdateSpirals(float parameter)
{
    if (m_children.empty())
        return;
    const float step = 360.0f / static_cast<float>(m_children.size());
    const float t = parameter / 10.0f;
    for (std::size_t i = 0; i < m_children.size(); ++i)
    {
        // A null child is skipped but keeps its slot, leaving a gap.
        if (m_children[i] == nullptr)
            continue;
        // With 4 children, arc 90 and parameter 5, child 1 sits at 90 + 45 = 135 degrees on an
        // ellipse of half the full size.
        const float radians = (static_cast<float>(i) * step + t * m_arc) * Engine::Mathf::kDeg2Rad;
        m_children[i]->SetLocalPosition({(1.0f - t) * m_width / 2.0f * std::cos(radians),
                                         (1.0f - t) * m_height / 2.0f * std::sin(radians), 0.0f});
    }
}

void MultiSpiral::Update()
{
    if (m_elapsed >= m_duration)
        return;
    m_elapsed = std::min(m_elapsed + Engine::Time::DeltaTime(), m_duration);
    const float progress = m_duration > 0.0f ? m_elapsed / m_duration : 1.0f;
    const float eased = m_easing ? m_easing(progress) : progress;
    // An easing that overshoots 1 is held at the end value.
    UpdateSpirals(m_startParameter + (m_toParameter - m_startParameter) * Engine::Mathf::Clamp01(eased));
}
} // namespace Zarnith
