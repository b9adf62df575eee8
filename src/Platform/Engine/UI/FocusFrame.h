#pragma once
#include "Platform/Engine/UI/Graphic.h"

namespace Engine
{
// The visible keyboard focus: a frame drawn just outside its parent's rectangle.
class FocusFrame : public Graphic
{
public:
    static constexpr float kGap = 10.0f;
    static constexpr float kWidth = 8.0f;

    void Draw(GraphicDrawContext& context) override;
};
} // namespace Engine
