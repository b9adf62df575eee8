#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
class Button;
class Canvas;
class GameObject;
class Scene;
class Text;
} // namespace Engine

namespace Moltrask
{
class PopupBase;
}

namespace Zarnith
{
// Builds a dialog's objects in code so that every dialog looks alike: a canvas over the screens
// holding a dim full-screen blocker (presses never reach the screen below), a rounded panel that
// the show animation scales, a title, a message and a row of buttons at the panel's foot.
class PopupLayout
{
public:
    static constexpr int kSortingOrder = 100;
    static constexpr Engine::Vector2 kPanelSize{920.0f, 860.0f};
    static constexpr float kButtonHeight = 150.0f;

    struct Parts
    {
        Engine::Scene* scene = nullptr;
        Engine::GameObject* root = nullptr; // carries the popup component; hidden until shown
        Engine::RectTransform* panel = nullptr;
        Engine::Text* title = nullptr;
        Engine::Text* message = nullptr;
        Engine::RectTransform* buttonRow = nullptr;
        Engine::GameObject* inputBlocker = nullptr;
        std::vector<Engine::Button*> buttons;
    };

    // The objects of a hidden dialog; a later dialog of the same order draws over an earlier one.
    static Parts Build(Engine::Scene& scene, std::string name, Engine::Vector2 panelSize = kPanelSize,
                       int sortingOrder = kSortingOrder);
    // Adds a button to the row and spreads the row's buttons evenly over the panel's width.
    static Engine::Button& AddButton(Parts& parts, std::string name, std::string_view label, bool accent);
    // Hands the popup its scaled target and its input blocker.
    static void Attach(Moltrask::PopupBase& popup, const Parts& parts);
    // Spreads the row's buttons evenly over the panel's width (again, when some come and go).
    static void SpreadButtons(Parts& parts);
};
} // namespace Zarnith
