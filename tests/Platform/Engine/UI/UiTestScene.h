#pragma once
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Support/FrameDriver.h"

namespace TestSupport
{
// A frame driver with one scene and a canvas on a window of the reference size (one canvas
// unit per pixel, y up in canvas space, y down on screen).
class UiTestScene
{
public:
    UiTestScene()
        : m_scene(m_driver.App().GetSceneManager().CreateScene("UiTest")),
          m_canvas(Engine::UiFactory::CreateCanvas(m_scene, "Canvas"))
    {
    }

    FrameDriver& Driver() { return m_driver; }
    Engine::InputState& Input() { return m_driver.App().GetInput(); }
    Engine::Scene& Scene() { return m_scene; }
    Engine::Canvas& Canvas() { return m_canvas; }
    Engine::RectTransform& Root() { return m_canvas.Root(); }

    // A press and release at a screen position, delivered over one frame.
    void Tap(Engine::Vector2 screen)
    {
        Input().QueuePointerDown(screen);
        Input().QueuePointerUp(screen);
        m_driver.Frame();
    }
    // A press, a move in steps of one frame each, and a release.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps)
    {
        Input().QueuePointerDown(from);
        m_driver.Frame();
        for (int i = 1; i <= steps; ++i)
        {
            Input().QueuePointerMove(Engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            m_driver.Frame();
        }
        Input().QueuePointerUp(to);
        m_driver.Frame();
    }

private:
    FrameDriver m_driver;
    Engine::Scene& m_scene;
    Engine::Canvas& m_canvas;
};
} // namespace TestSupport
