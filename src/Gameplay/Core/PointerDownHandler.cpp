/*
 * Registers as a pointer target only while enabled, and hit-tests presses against the whole screen
 * or a set rectangle.
 */
#include "Gameplay/Core/PointerDownHandler.h"

#include "Platform/Engine/Application.h"

namespace Moltrask
{
void PointerDownHandler::SetScreenRect(Engine::Vector2 min, Engine::Vector2 max)
{
    m_wholeScreen = false;
    m_min = min;
    m_max = max;
}

bool PointerDownHandler::HitTest(Engine::Vector2 p) const
{
    if (m_wholeScreen)
        return true;
    // Edges count as inside; a min above its max matches nothing.
    return p.x >= m_min.x && p.x <= m_max.x && p.y >= m_min.y && p.y <= m_max.y;
}

void PointerDownHandler::OnEnable() { Engine::Application::Current().GetInput().AddTarget(*this); }
void PointerDownHandler::OnDisable() { Engine::Application::Current().GetInput().RemoveTarget(*this); }
} // namespace Moltrask
