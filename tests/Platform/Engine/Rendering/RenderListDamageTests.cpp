#include <gtest/gtest.h>

#include <vector>

#include "Platform/Engine/Rendering/RenderListDamage.h"

using namespace Engine;

namespace
{
const Color32 kGrey{128, 128, 128, 255};

// Squares of 10 pixels at these corners, one command.
RenderList Squares(const std::vector<Vector2>& corners, Color32 color = kGrey)
{
    RenderList list;
    list.Reset({0, 0, 0, 255});
    for (const Vector2 corner : corners)
        list.AddRect({corner.x, corner.y, 10.0f, 10.0f}, color);
    return list;
}

bool Covers(const ClipRect& region, float x, float y, float width, float height)
{
    return region.x <= x && region.y <= y && x + width <= region.x + region.width &&
           y + height <= region.y + region.height;
}

bool Disjoint(std::span<const ClipRect> regions)
{
    for (std::size_t i = 0; i < regions.size(); ++i)
        for (std::size_t j = i + 1; j < regions.size(); ++j)
        {
            const ClipRect &a = regions[i], &b = regions[j];
            if (a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
                return false;
        }
    return true;
}
} // namespace

// Lists alike draw the same; a square that moved is damaged where it was and where it is, in one
// region when the two touch; squares far apart that changed are separate regions; more geometry
// than before cannot be told apart by region.
TEST(RenderListDamage, FindsWhereMovedOrRecolouredGeometryWasAndIs)
{
    RenderListDamage damage;
    const RenderList still = Squares({{20, 20}, {200, 300}});
    EXPECT_TRUE(damage.Compare(still, Squares({{20, 20}, {200, 300}})));
    EXPECT_TRUE(damage.Regions().empty());

    ASSERT_TRUE(damage.Compare(still, Squares({{25, 20}, {200, 300}})));
    ASSERT_EQ(damage.Regions().size(), 1u);
    EXPECT_TRUE(Covers(damage.Regions()[0], 20, 20, 15, 10));
    EXPECT_FALSE(Covers(damage.Regions()[0], 200, 300, 10, 10)) << "the square that stood still";

    ASSERT_TRUE(damage.Compare(still, Squares({{20, 20}, {200, 300}}, {200, 40, 40, 255})));
    EXPECT_EQ(damage.Regions().size(), 2u);
    EXPECT_LT(damage.Area(), 2 * 14 * 14 + 1) << "each square with a pixel of margin";

    EXPECT_FALSE(damage.Compare(still, Squares({{20, 20}, {200, 300}, {400, 400}})));
}

// However many far-apart changes, a few disjoint regions hold them all.
TEST(RenderListDamage, GathersManyChangesIntoFewDisjointRegions)
{
    std::vector<Vector2> before, after;
    for (int i = 0; i < 40; ++i)
    {
        before.push_back({static_cast<float>(i % 8) * 60.0f, static_cast<float>(i / 8) * 80.0f});
        after.push_back(before.back() + Vector2{3.0f, 4.0f});
    }
    RenderListDamage damage;
    ASSERT_TRUE(damage.Compare(Squares(before), Squares(after)));
    EXPECT_LE(damage.Regions().size(), static_cast<std::size_t>(RenderListDamage::kMaxRegions));
    EXPECT_TRUE(Disjoint(damage.Regions()));
    for (std::size_t i = 0; i < before.size(); ++i)
    {
        bool covered = false;
        for (const ClipRect& region : damage.Regions())
            covered = covered || Covers(region, before[i].x, before[i].y, 13.0f, 14.0f);
        EXPECT_TRUE(covered) << "square " << i;
    }
}
