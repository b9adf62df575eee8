#pragma once
#include "Platform/Engine/Math.h"

namespace Engine
{
// Anything whose colour can be read and set: sprite renderers, UI graphics, texts. Tweens and
// animators drive colours through it.
class IColorTarget
{
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};
} // namespace Engine
