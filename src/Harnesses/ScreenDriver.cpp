/*
 * Presses on-screen buttons by name through the application's pointer input instead of calling
 * their handlers. A press looks through the loaded scenes for an interactable button with that
 * name or label, checks that a pointer at its centre would land on it, then queues a down and an
 * up there. Nothing is cached, so each press judges the screen as it is at that moment.
 */
#include "Harnesses/ScreenDriver.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/InputBlocker.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
bool ScreenDriver::Matches(const Engine::Button& button, std::string_view name)
{
    const Engine::GameObject& object = button.GetGameObject();
    if (object.Name() == name)
        return true;
    const auto* label = object.GetComponentInChildren<Engine::Text>();
    return label != nullptr && label->GetText() == name;
}

Engine::Vector2 ScreenDriver::CentreOf(const Engine::Button& button)
{
    const auto& rect = button.GetGameObject().GetTransformAs<Engine::RectTransform>();
    const Engine::Canvas* canvas = Engine::Canvas::Of(rect);
    // Without a canvas there is no screen rectangle, so callers get a default point rather than a
    // failure.
    if (canvas == nullptr)
        return {};
    const Engine::Rect screen = canvas->ScreenRect(rect);
    return {screen.x + screen.width * 0.5f, screen.y + screen.height * 0.5f};
}

bool ScreenDriver::ReachesButton(const Engine::Button& button, Engine::Vector2 point) const
{
    std::vector<Engine::Canvas*> canvases;
    for (Engine::Scene* scene : m_application.GetSceneManager().LoadedScenes())
        for (Engine::Canvas* canvas : scene->FindComponents<Engine::Canvas>())
            if (canvas->IsActiveAndEnabled())
                canvases.push_back(canvas);
    // Nearest first; among equals the later one is on top, as the pointer routing has it.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Engine::Canvas* a, const Engine::Canvas* b) { return a->PointerOrder() > b->PointerOrder(); });
    const Engine::Graphic* hit = nullptr;
    int hitOrder = 0;
    for (const Engine::Canvas* canvas : canvases)
    {
        // Canvases of equal order must all be tried, since a later hit replaces an earlier one.
        // With orders 5, 5, 2 and hits on both fives, the second five wins and the 2 ends the
        // loop.
        if (hit != nullptr && canvas->PointerOrder() < hitOrder)
            break;
        if (const Engine::Graphic* graphic = canvas->RaycastAt(point))
        {
            hit = graphic;
            hitOrder = canvas->PointerOrder();
        }
    }
    // The hit may be a child such as the label, so climb the parents until the button turns up. A
    // null hit skips the loop.
    for (const Engine::Transform* at = hit != nullptr ? &hit->GetTransform() : nullptr; at != nullptr; at = at->Parent())
        if (at == &button.GetTransform())
            return true;
    return false;
}

Engine::Button* ScreenDriver::FindPressable(std::string_view name) const
{
    if (Engine::InputBlocker::AnyActive())
        return nullptr;
    // A covered or disabled match doesn't end the search; a later button of the same name can
    // still be returned.
    for (Engine::Scene* scene : m_application.GetSceneManager().LoadedScenes())
        for (Engine::Button* button : scene->FindComponents<Engine::Button>())
            if (button->IsInteractable() && Matches(*button, name) && ReachesButton(*button, CentreOf(*button)))
                return button;
    return nullptr;
}

bool ScreenDriver::Press(std::string_view name)
{
    const Engine::Button* button = FindPressable(name);
    if (button == nullptr)
        return false;
    const Engine::Vector2 centre = CentreOf(*button);
    m_application.GetInput().QueuePointerDown(centre);
    m_application.GetInput().QueuePointerUp(centre);
    // True means the events were queued, not that the button has reacted yet.
    return true;
}
} // namespace Zarnith
