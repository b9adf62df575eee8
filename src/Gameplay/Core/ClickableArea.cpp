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
    if (m_surface == nullptr)
        m_surface = &GetGameObject().AddComponent<Moltrask::PointerDownHandler>();
    m_surface->PointerDown.Add(this, &ClickableArea::OnPointerDown);
}

void ClickableArea::Update()
{
    const Engine::InputState& input = Engine::Application::Current().GetInput();
    if (m_inputSystem != nullptr && (input.GetKeyDown(Engine::KeyCode::Space) || input.GetKeyDown(Engine::KeyCode::Return)))
        m_inputSystem->Click();
}

void ClickableArea::OnDestroy()
{
    if (m_surface != nullptr)
        m_surface->PointerDown.RemoveAll(this);
}

void ClickableArea::OnPointerDown(const Engine::PointerEventData&)
{
    if (m_inputSystem != nullptr)
        m_inputSystem->Click();
}
} // namespace Zarnith
