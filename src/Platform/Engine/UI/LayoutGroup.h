#pragma once
#include "Platform/Engine/Component.h"
#include <vector>

#include "Platform/Engine/Math.h"

namespace Engine
{
class RectTransform;

struct Padding
{
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

enum class HorizontalAlignment : int
{
    Left,
    Center,
    Right
};

// Places the active children of its object from the top down; the canvas runs it before drawing.
// With content fitting on, the object's own height follows what it holds (a scroll content).
class LayoutGroup : public Component
{
public:
    Padding GetPadding() const { return m_padding; }
    void SetPadding(const Padding& padding) { m_padding = padding; }
    HorizontalAlignment ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(HorizontalAlignment alignment) { m_childAlignment = alignment; }
    bool FitsContentHeight() const { return m_fitContentHeight; }
    void SetFitContentHeight(bool fit) { m_fitContentHeight = fit; }

    void Layout();

protected:
    struct Area
    {
        float width; // inside the padding
        float height;
    };
    // Places every child and answers the height the children take, padding excluded.
    virtual float Arrange(const Area& area) = 0;

    template <class Visit>
    void ForEachChild(Visit&& visit) const
    {
        int index = 0;
        for (RectTransform* child : m_children)
            visit(*child, index++);
    }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // Puts a child's rectangle at (x, y) from the inner top-left corner, with the given size.
    void PlaceChild(RectTransform& child, float x, float y, Vector2 size) const;
    // Where a block of the given width starts inside the padding, by the alignment.
    float AlignedStart(float blockWidth, float areaWidth) const;

private:
    void CollectChildren();

    Padding m_padding;
    HorizontalAlignment m_childAlignment = HorizontalAlignment::Left;
    bool m_fitContentHeight = false;
    std::vector<RectTransform*> m_children; // reused every layout
};
} // namespace Engine
