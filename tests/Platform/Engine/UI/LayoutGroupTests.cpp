/*
 * Checks where grid and vertical layout groups put their children and how they size their own
 * panel. A test makes a panel, adds a group, fills it with children and lets either a frame or a
 * direct Layout() call arrange them. Results are then compared as rectangles measured from the
 * panel's top-left corner, so the expected numbers don't depend on where the panel sits on the
 * canvas or on how it grows.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/VerticalLayoutGroup.h"
#include "Platform/Engine/UI/UiTestScene.h"

using namespace Engine;

namespace
{
class LayoutGroupTest : public ::testing::Test
{
protected:
    RectTransform& Panel(Vector2 size) { return UiFactory::CreateRect(ui.Scene(), "Panel", ui.Root(), size); }
    // Children start 30 wide with the given heights. The grid tests expect the cell size instead,
    // while the vertical group keeps the heights.
    std::vector<RectTransform*> Children(RectTransform& parent, const std::vector<float>& heights)
    {
        std::vector<RectTransform*> children;
        for (float height : heights)
            children.push_back(&UiFactory::CreateRect(ui.Scene(), "Child", parent, {30, height}));
        return children;
    }
    // The child's rectangle measured from the parent's top-left corner, y downwards.
    static Rect FromTopLeft(const RectTransform& child, const RectTransform& parent)
    {
        const Rect c = child.WorldRect();
        const Rect p = parent.WorldRect();
        // World y grows upwards, so the distance down from the top is the difference of the upper
        // edges: a parent's top at 100 and a child's at 90 give 10.
        return {c.x - p.x, p.YMax() - c.YMax(), c.width, c.height};
    }

    TestSupport::UiTestScene ui;
};

void ExpectRect(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}
} // namespace

TEST_F(LayoutGroupTest, GridFillsRowsWithFixedColumns)
{
    RectTransform& panel = Panel({400, 100});
    auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({100, 50});
    grid.SetSpacing({10, 20});
    grid.SetColumnCount(3);
    // The order is left, right, top, bottom: the first cell lands at x 5, y 7, and the 9 is added
    // under the last row.
    grid.SetPadding({5, 0, 7, 9});
    grid.SetFitContentHeight(true);
    const auto cells = Children(panel, std::vector<float>(7, 10.0f));
    cells[5]->GetGameObject().SetActive(false); // inactive children take no cell
    ui.Driver().Frame();

    // Columns are 100 + 10 = 110 apart and rows 50 + 20 = 70 apart. Child 6 moves into the slot
    // that inactive child 5 gives up, at 5 + 2 * 110 = 225. The empty rectangle only keeps the
    // indices aligned and is skipped below.
    const Rect expected[] = {{5, 7, 100, 50}, {115, 7, 100, 50}, {225, 7, 100, 50}, {5, 77, 100, 50}, {115, 77, 100, 50},
                             {}, {225, 77, 100, 50}};
    for (int i = 0; i < 7; ++i)
    {
        if (i == 5)
            continue;
        SCOPED_TRACE(i);
        ExpectRect(FromTopLeft(*cells[i], panel), expected[i]);
    }
    EXPECT_FLOAT_EQ(panel.Size().y, 7 + 50 + 20 + 50 + 9);
}

TEST_F(LayoutGroupTest, FlexibleGridFitsColumnsToTheWidthAndCentres)
{
    struct Case
    {
        float width;
        HorizontalAlignment alignment;
        float firstX, secondRowY;
    };
    // 100-wide cells with 10 between: 320 holds three, 319 only two.
    const Case cases[] = {{320, HorizontalAlignment::Left, 0, 60},
                          {319, HorizontalAlignment::Left, 0, 60},
                          {400, HorizontalAlignment::Center, 40, 60},
                          {400, HorizontalAlignment::Right, 80, 60}};
    // At 400 three columns still fit, as four would need 430. The 80 left over puts the first cell
    // at 40 when centred and at 80 when right-aligned.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        RectTransform& panel = Panel({c.width, 200});
        auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
        grid.SetCellSize({100, 50});
        grid.SetSpacing({10, 10});
        grid.SetChildAlignment(c.alignment);
        // Four children give a second row with either two or three columns, so cells[columns]
        // always exists and is the first cell of that row.
        const auto cells = Children(panel, {1, 1, 1, 1});
        grid.Layout();
        const int columns = c.width >= 320 ? 3 : 2;
        EXPECT_NEAR(FromTopLeft(*cells[0], panel).x, c.firstX, 1e-3);
        EXPECT_NEAR(FromTopLeft(*cells[columns], panel).y, c.secondRowY, 1e-3);
        EXPECT_NEAR(FromTopLeft(*cells[columns - 1], panel).y, 0, 1e-3);
    }
}

// Each row starts after the one before it plus the spacing: 10, then 10 + 30 + 5 = 45, then 45 +
// 50 + 5 = 100. The width is the panel's 300 less the side padding of 4 and 6.
TEST_F(LayoutGroupTest, VerticalStacksChildrenAndFitsItsHeight)
{
    RectTransform& panel = Panel({300, 10});
    auto& column = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(5);
    column.SetPadding({4, 6, 10, 8});
    column.SetFitContentHeight(true);
    const auto rows = Children(panel, {30, 50, 20});
    ui.Driver().Frame();
    ExpectRect(FromTopLeft(*rows[0], panel), {4, 10, 290, 30});
    ExpectRect(FromTopLeft(*rows[1], panel), {4, 45, 290, 50});
    ExpectRect(FromTopLeft(*rows[2], panel), {4, 100, 290, 20});
    EXPECT_FLOAT_EQ(panel.Size().y, 10 + 30 + 5 + 50 + 5 + 20 + 8);

    column.SetControlChildWidth(false);
    column.SetChildAlignment(HorizontalAlignment::Center);
    // The first pass stretched this row to 290, so it needs a width of its own again. Centring
    // leaves (290 - 100) / 2 = 95 on each side, added to the left padding of 4.
    rows[1]->SetSizeDelta({100, 50});
    column.Layout();
    ExpectRect(FromTopLeft(*rows[1], panel), {4 + 95, 45, 100, 50});
}
