/*
 * Works out how many columns fit, then places the children row by row and returns the height of
 * the rows.
 */
#include "Platform/Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/UI/RectTransform.h"

namespace Engine
{
int GridLayoutGroup::ColumnsFor(float width) const
{
    if (m_columnCount > 0)
        return m_columnCount;
    const float step = m_cellSize.x + m_spacing.x;
    if (step <= 0.0f)
        return 1;
    // n columns need only n - 1 gaps, so one spacing is added first: width 320, cells 100 and
    // spacing 10 give 330 / 110 = 3. The small addend keeps rounding from losing a column that
    // just fits.
    return std::max(1, static_cast<int>(std::floor((width + m_spacing.x) / step + 1e-4f)));
}

float GridLayoutGroup::Arrange(const Area& area)
{
    const int count = ChildCount();
    if (count == 0)
        return 0.0f;
    const int columns = std::min(ColumnsFor(area.width), count);
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const float blockWidth = columns * m_cellSize.x + (columns - 1) * m_spacing.x;
    const float start = AlignedStart(blockWidth, area.width);
    ForEachChild(
        [&](RectTransform& child, int index)
        {
            const int column = index % columns;
            const int row = index / columns;
            PlaceChild(child, start + column * (m_cellSize.x + m_spacing.x), row * (m_cellSize.y + m_spacing.y), m_cellSize);
        });
    return rows * m_cellSize.y + (rows - 1) * m_spacing.y;
}
} // namespace Engine
