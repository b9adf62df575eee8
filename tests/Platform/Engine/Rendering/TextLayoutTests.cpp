/*
 * Lays out marked-up text with a font of fixed advances, so that line breaks, positions and sizes
 * can be worked out by counting characters. Lay() parses the markup and builds a layout;
 * LineTexts() turns it back into one string per line for comparison. The tests cover wrapping,
 * alignment, baselines and finding a link under a point, and the last one goes through TextBlock,
 * which holds text and style and hands out the layout for them.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Rendering/TextBlock.h"
#include "Platform/Engine/Rendering/TextLayout.h"
#include "Support/FixedAdvanceFont.h"

using namespace Engine;

namespace
{
// Size 10: 5 px a character, lines 12.5 px apart.
TextLayout Lay(std::string_view markup, float maxWidth, TextAlignment alignment = TextAlignment::Left)
{
    // The font is gone once Lay returns, so what the tests read from the layout must not depend on
    // it.
    TestSupport::FixedAdvanceFont font;
    TextStyle style;
    style.size = 10.0f;
    TextLayout layout;
    layout.Build(RichText::Parse(markup, style), font, {maxWidth, alignment, 1.0f});
    return layout;
}

// Lines own no text: each names a range in the shared list of runs, whose texts are joined here.
// An empty line has nothing to add and gives an empty string.
std::vector<std::string> LineTexts(const TextLayout& layout)
{
    std::vector<std::string> lines;
    for (const LaidOutLine& line : layout.Lines())
    {
        std::string text;
        for (std::size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r)
            text += layout.RunText(layout.Runs()[r]);
        lines.push_back(text);
    }
    return lines;
}
} // namespace

TEST(TextLayoutTest, WrapsAtSpacesBreaksLongWordsAndHonoursNewlines)
{
    // A width of 0 means no wrapping. The space at a break stays in the line's text but doesn't
    // count against the width: "one two " is 40 px with its space, yet it fits in 35. At 34 even
    // the 7 characters without it are too wide.
    const struct
    {
        const char* markup;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 0.0f, {"one two three"}},
        {"one two three", 40.0f, {"one two ", "three"}}, // 8 characters fit
        {"one two three", 34.0f, {"one ", "two ", "three"}},
        {"one two three", 35.0f, {"one two ", "three"}}, // exactly full still fits
        {"abcdefghij", 25.0f, {"abcde", "fghij"}},
        {"a\n\nb", 0.0f, {"a", "", "b"}},
        {"<b>bo</b>ld move", 25.0f, {"bold ", "move"}}, // a word across spans stays whole
        {"héllo wörld", 30.0f, {"héllo ", "wörld"}},     // characters, not bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineTexts(Lay(c.markup, c.width)), c.lines) << c.markup << " in " << c.width;
}

TEST(TextLayoutTest, LinesStackAndAlign)
{
    const TextLayout centred = Lay("ab cdef", 30.0f, TextAlignment::Center);
    ASSERT_EQ(centred.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(centred.Lines()[1].top, 12.5f);
    // The width is the 30 that was given, not the 20 of the widest line; the height is two lines
    // of 12.5.
    EXPECT_EQ(centred.Size(), (Vector2{30.0f, 25.0f}));
    EXPECT_FLOAT_EQ(centred.Runs()[0].rect.x, 10.0f); // "ab" is 10 wide without its space
    // "cdef" is 20 wide, which leaves (30 - 20) / 2 = 5 on each side.
    EXPECT_FLOAT_EQ(centred.Runs()[1].rect.x, 5.0f);
    const TextLayout right = Lay("ab", 30.0f, TextAlignment::Right);
    EXPECT_FLOAT_EQ(right.Runs()[0].rect.x, 20.0f);

    // A bigger run raises the line: smaller runs share its baseline.
    const TextLayout mixed = Lay("a<size=20>B</size>", 0.0f);
    ASSERT_EQ(mixed.Runs().size(), 2u);
    EXPECT_FLOAT_EQ(mixed.Runs()[0].rect.y, 8.0f); // ascent 16 - 8
    EXPECT_FLOAT_EQ(mixed.Runs()[1].rect.y, 0.0f);
    // The line is as high as its largest run needs: 12.5 at size 10 becomes 25 at size 20.
    EXPECT_FLOAT_EQ(mixed.Size().y, 25.0f);
}

TEST(TextLayoutTest, LinkUnderAPointComesFromTheLayout)
{
    const TextLayout layout = Lay(R"(go <link="home">home</link> now <link="wrapped link">far away</link>)", 60.0f);
    // Line 1: "go home now " (home at x 15..35), line 2: "far away".
    ASSERT_EQ(LineTexts(layout).size(), 2u);
    ASSERT_NE(layout.LinkAt({20, 5}), nullptr);
    EXPECT_EQ(*layout.LinkAt({20, 5}), "home");
    EXPECT_EQ(layout.LinkAt({5, 5}), nullptr);   // "go"
    EXPECT_EQ(layout.LinkAt({20, 40}), nullptr); // below the text
    // The second line starts at 12.5, so y = 15 falls in it. The identifier differs from the text
    // shown, "far away", so this can't pass by returning the run's text.
    ASSERT_NE(layout.LinkAt({10, 15}), nullptr);
    EXPECT_EQ(*layout.LinkAt({10, 15}), "wrapped link");
}

TEST(TextBlockTest, LayoutIsRebuiltOnlyWhenSomethingChanges)
{
    TestSupport::FixedAdvanceFont font;
    TextBlock block;
    block.SetText("hello");
    block.SetFontSize(10.0f);
    const TextLayout* layout = &block.GetLayout(font);
    EXPECT_FLOAT_EQ(layout->Size().x, 25.0f);
    block.SetText("hello");
    block.SetColor(Color(1, 1, 1, 0.5f)); // alpha only: drawn, not baked
    EXPECT_FLOAT_EQ(block.GetLayout(font).Size().x, 25.0f);
    block.SetBold(true);
    // Bold makes each character of this font 1 px wider, so 5 characters grow from 25 to 30. An
    // old layout would still say 25.
    EXPECT_FLOAT_EQ(block.GetLayout(font).Size().x, 30.0f);
    block.SetRichText(false);
    block.SetText("<b>x</b>");
    // With rich text off, the tags are ordinary characters and stay in the document.
    EXPECT_EQ(block.GetLayout(font).Document().PlainText(), "<b>x</b>");
}
