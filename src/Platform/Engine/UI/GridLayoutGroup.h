#pragma once
#include "Platform/Engine/UI/LayoutGroup.h"

namespace Engine
{
// Places the children in cells of one size, row by row from the top-left; the number of
// columns is fixed or, when zero, as many as fit the width.
class GridLayoutGroup : public LayoutGroup
{
public:
    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { m_cellSize = size; }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { m_spacing = spacing; }
    int ColumnCount() const { return m_columnCount; }
    void SetColumnCount(int columns) { m_columnCount = columns < 0 ? 0 : columns; }

protected:
    float Arrange(const Area& area) override;

private:
    int ColumnsFor(float width) const;

    Vector2 m_cellSize{100.0f, 100.0f};
    Vector2 m_spacing;
    int m_columnCount = 0;
};
} // namespace Engine
