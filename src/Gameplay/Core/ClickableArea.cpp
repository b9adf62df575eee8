/*
 * Turns touches and the Space and Return keys into clicks of the input system. Awake subscribes to
 * both sources, OnDestroy leaves both, and presses are ignored while no input system is set.
 */
#include "Gameplay/Core/ClickableArea.h"

#include "Gameplay/Core/InputSystem.h"
#include "Gameplay/Core/PointerDownHandler.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"

namespace Zarnith
{
void ClickableArea::Awake()
{
    m_surface = GetGameObject().GetComponent<Moltrask::PointerDownHandler>();
    // Either way the surface exists after Awake, which Surface() relies on.
    if (m_surface == nullptr)
        m_surface = &GetGameObject().AddComponent<Moltrask::PointerDownHandler>();
    m_surface->PointerDown.Add(this, &ClickableArea::OnPointerDown);
    Engine::Application::Current().GetInput().KeyPressed.Add(this, &ClickableArea::OnKeyPressed);
}

// At the key's own moment, like a touch.
void ClickableArea::OnKeyPressed(Engine::KeyCode key)
{
    // The subscription lasts from Awake to OnDestroy, so a disabled area still hears keys and must
    // drop them here.
    if (m_inputSystem != nullptr && IsActiveAndEnabled() && (key == Engine::KeyCode::Space || key == Engine::KeyCode::Return))
        m_inputSystem->Click();
}

void ClickableArea::OnDestroy()
{
    if (m_surface != nullptr)
        m_surface->PointerDown.RemoveAll(this);
    Engine::Application::Current().GetInput().KeyPressed.RemoveAll(this);
}

void ClickableArea::OnPointerDown(const Engine::PointerEventData& data)
{
    if (m_inputSystem == nullptr)
        return;
    if (data.source == Engine::InputSource::Script)
        m_inputSystem->ScriptedClick();
    else
        m_inputSystem->Click();
}
} // namespace Zarnith
