#pragma once
#include <cstdint>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
class RectTransform;
class UiImage;
} // namespace Engine

namespace Moltrask
{
// Scales a user-interface image to its parent rectangle by a fit rule. The image is expected to
// be anchored to its parent's corners; the fit sets its size offset.
class ImageFitter : public Engine::Component
{
public:
    enum class FitMode : std::int32_t
    {
        FitHorizontally = 0,
        FitVertically = 1,
        Fill = 2,
        ShowAll = 3
    };

    FitMode Fit() const { return m_fit; }
    void SetFit(FitMode fit);

    void Refit();

    // Throw when the object has no parent rectangle, or no image.
    Engine::RectTransform& ContainerRect();
    Engine::UiImage& ImageToFit();

    // The size offset that gives an image of the sprite's size its fitted size inside a container.
    // False when either size is empty.
    static bool ComputeSizeDelta(FitMode fit, Engine::Vector2 spriteSize, Engine::Vector2 containerSize,
                                 Engine::Vector2& sizeDelta);

protected:
    void OnEnable() override { Refit(); }

private:
    Engine::RectTransform* m_containerRect = nullptr;
    Engine::UiImage* m_image = nullptr;
    FitMode m_fit = FitMode::FitHorizontally;
};
} // namespace Moltrask
