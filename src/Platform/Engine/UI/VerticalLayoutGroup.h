#pragma once
#include "Platform/Engine/UI/LayoutGroup.h"

namespace Engine
{
// Stacks the children top to bottom with a gap between them; each keeps its own height and, by
// default, takes the full inner width.
class VerticalLayoutGroup : public LayoutGroup
{
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { m_spacing = spacing; }
    bool ControlsChildWidth() const { return m_controlChildWidth; }
    void SetControlChildWidth(bool control) { m_controlChildWidth = control; }

protected:
    float Arrange(const Area& area) override;

private:
    float m_spacing = 0.0f;
    bool m_controlChildWidth = true;
};
} // namespace Engine
