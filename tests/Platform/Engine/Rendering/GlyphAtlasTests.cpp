#include <gtest/gtest.h>

#include "Platform/Engine/Rendering/GlyphAtlas.h"
#include "Support/FixedAdvanceFont.h"

using namespace Engine;

// A glyph is rasterised once per face and size; a face's first use brings the signs of numbers.
TEST(GlyphAtlas, RasterisesEachGlyphOfAFaceAndSizeOnce)
{
    TestSupport::FixedAdvanceFont font;
    GlyphAtlas atlas;
    const AtlasGlyph* a = atlas.Find(font, U'A', 20, false);
    ASSERT_NE(a, nullptr);
    const int afterFirst = font.renderedGlyphs;
    EXPECT_GT(afterFirst, 10) << "the digits come with the face";
    EXPECT_EQ(atlas.Find(font, U'A', 20, false), a);
    EXPECT_NE(atlas.Find(font, U'7', 20, false), nullptr);
    EXPECT_EQ(font.renderedGlyphs, afterFirst) << "found, not drawn again";
    EXPECT_NE(atlas.Find(font, U'A', 20, true), a) << "bold is a face of its own";
    EXPECT_NE(atlas.Find(font, U'A', 21, false), a) << "and so is every size";
    EXPECT_EQ(atlas.Find(font, U' ', 20, false), nullptr) << "nothing to draw, yet the pen moves";

    // White, its alpha the coverage: the vertex colour makes the text's colour.
    const Color32 texel = atlas.Pixels().At(a->x + 1, a->y + 1);
    EXPECT_EQ(texel, (Color32{255, 255, 255, 255}));
}

// A full atlas doubles; the glyphs already packed keep their place and pixels.
TEST(GlyphAtlas, GrowsWithoutMovingWhatItHolds)
{
    TestSupport::FixedAdvanceFont font;
    GlyphAtlas atlas;
    const AtlasGlyph first = *atlas.Find(font, U'A', 100, false);
    const std::uint32_t generation = atlas.Generation();
    for (char32_t code = U'a'; atlas.Pixels().width == GlyphAtlas::kInitialSize; ++code)
        ASSERT_NE(atlas.Find(font, code, 100, false), nullptr);
    EXPECT_EQ(atlas.Pixels().width, GlyphAtlas::kInitialSize * 2);
    EXPECT_EQ(atlas.Generation(), generation);
    const AtlasGlyph* again = atlas.Find(font, U'A', 100, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->x, first.x);
    EXPECT_EQ(again->y, first.y);
    EXPECT_EQ(atlas.Pixels().At(first.x, first.y).a, 255);
    EXPECT_EQ(atlas.TexelScale().x, 1.0f / static_cast<float>(GlyphAtlas::kInitialSize * 2));
}
