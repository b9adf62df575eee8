#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class Camera;
}

namespace Moltrask
{
// Sizes an orthographic camera so that a fixed number of world units fits across the screen.
class CameraSize : public Engine::Component
{
public:
    Engine::Camera* GetCamera() const { return m_camera; }
    void SetCamera(Engine::Camera* camera) { m_camera = camera; }

    float HorizontallyVisibleUnits() const { return m_horizontallyVisibleUnits; }
    void SetHorizontallyVisibleUnits(float units);

    int ScreenWidth() const;
    int ScreenHeight() const;

    void ResizeCamera();

protected:
    void OnEnable() override { ResizeCamera(); }

private:
    Engine::Camera* m_camera = nullptr;
    float m_horizontallyVisibleUnits = 10.0f;
};
} // namespace Moltrask
