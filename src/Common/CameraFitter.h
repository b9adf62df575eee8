#pragma once
#include <array>
#include <cstdint>

#include "Platform/Engine/Component.h"

namespace Engine
{
class Camera;
}

namespace Moltrask
{
enum class ScreenAspect : std::int32_t
{
    Aspect9x16 = 0,
    Aspect3x5 = 1,
    Aspect5x8 = 2,
    Aspect2x3 = 3,
    Aspect3x4 = 4,
    Aspect4x3 = 5,
    Aspect3x2 = 6,
    Aspect8x5 = 7,
    Aspect5x3 = 8,
    Aspect16x9 = 9
};

// Keeps the camera's picture at a chosen aspect ratio: the viewport shrinks to it and the rest of
// the screen is left to the bars. Needs a camera on the same object. While enabled it fits again
// when the window is resized.
class CameraFitter : public Engine::Component
{
public:
    static constexpr float kAspect9x16 = 0.5625f;
    static constexpr float kAspect3x5 = 0.6f;
    static constexpr float kAspect5x8 = 0.625f;
    static constexpr float kAspect2x3 = 0.666666f;
    static constexpr float kAspect3x4 = 0.75f;
    static constexpr float kAspect4x3 = 1.333333f;
    static constexpr float kAspect3x2 = 1.5f;
    static constexpr float kAspect8x5 = 1.6f;
    static constexpr float kAspect5x3 = 1.666666f;
    static constexpr float kAspect16x9 = 1.777777f;
    static constexpr std::array<float, 10> kAspects{kAspect9x16, kAspect3x5, kAspect5x8, kAspect2x3, kAspect3x4,
                                                    kAspect4x3,  kAspect3x2, kAspect8x5, kAspect5x3, kAspect16x9};

    ScreenAspect Aspect() const { return m_aspect; }
    void SetAspect(ScreenAspect aspect);

    void UseResolution(ScreenAspect aspect);
    void UseResolution(float aspect);
    void UseResolution(float width, float height);

    // Throws when the object has no camera.
    Engine::Camera& GetCamera();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScreenResized() { UseResolution(m_aspect); }

    Engine::Camera* m_camera = nullptr;
    ScreenAspect m_aspect = ScreenAspect::Aspect9x16;
};
} // namespace Moltrask
