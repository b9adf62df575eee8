#pragma once
#include "Platform/Engine/UI/Graphic.h"

namespace Engine
{
// A plain rectangle of colour that dims what lies under it (a dialog's backdrop), filled only
// where it shows: not under the opaque picture drawn over it (the dialog's panel), whose rounded
// corners are still dimmed underneath. Left to the software renderer, each pixel of a blended
// fill costs many times an opaque one.
class DimLayer final : public Graphic
{
public:
    // The graphic over the dim and the radius of its corners (in its own units); none: all is filled.
    void SetCover(const Graphic* cover, float cornerRadius)
    {
        m_cover = cover;
        m_cornerRadius = cornerRadius;
    }

    void Draw(GraphicDrawContext& context) override;

private:
    const Graphic* m_cover = nullptr;
    float m_cornerRadius = 0.0f;
};
} // namespace Engine
