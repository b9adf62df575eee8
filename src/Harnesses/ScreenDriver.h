#pragma once
#include <string>
#include <string_view>

#include "Platform/Engine/Math.h"

namespace Engine
{
class Application;
class Button;
class Canvas;
} // namespace Engine

namespace Zarnith
{
// Presses what a player sees: any interactable button of the loaded scenes, found by its object
// name or its label, and pressed as a tap at its centre would press it, so whatever lies over it
// (a popup, an animating dialog's blocker) is in the way as it would be for a finger.
class ScreenDriver
{
public:
    explicit ScreenDriver(Engine::Application& application) : m_application(application) {}

    // The button a tap would press now, or none when no such button is on screen and interactable.
    Engine::Button* FindPressable(std::string_view name) const;
    // Queues the tap for the next frame; false when there is nothing to press.
    bool Press(std::string_view name);
    // Where a tap on the button lands, in window pixels.
    static Engine::Vector2 CentreOf(const Engine::Button& button);

private:
    static bool Matches(const Engine::Button& button, std::string_view name);
    // The top-most canvas graphic a tap at the point reaches belongs to the button.
    bool ReachesButton(const Engine::Button& button, Engine::Vector2 point) const;

    Engine::Application& m_application;
};
} // namespace Zarnith
