/*
 * Parses short pieces of markup and compares the resulting document: its spans of text with one
 * style each, and its list of link identifiers. The tests cover nesting and restoring of styles,
 * link numbering, the fallback that leaves malformed tags in the text, and the colour notations.
 * ExpectSpans does the span-by-span comparison for the nesting test.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Rendering/RenderTypes.h"
#include "Platform/Engine/Rendering/RichText.h"

using namespace Engine;

namespace
{
// One span as it should come out of the parser. A link of -1 means the span belongs to no link;
// otherwise it is an index into the document's links.
struct ExpectedSpan
{
    const char* text;
    Color color;
    bool bold;
    float size;
    int link;
};

void ExpectSpans(const RichTextDocument& document, std::initializer_list<ExpectedSpan> expected, const char* markup)
{
    // Must be fatal: with fewer spans than expected, the loop below would index past the end.
    ASSERT_EQ(document.spans.size(), expected.size()) << markup << " -> " << document.PlainText();
    std::size_t i = 0;
    for (const ExpectedSpan& e : expected)
    {
        const TextSpan& span = document.spans[i++];
        EXPECT_EQ(span.text, e.text) << markup;
        // Compared as 8-bit channels, because 0x80 / 255 is not exactly the 0.5 the test expects;
        // both become 128.
        EXPECT_EQ(Color32::From(span.style.color), Color32::From(e.color)) << markup << " span " << e.text;
        EXPECT_EQ(span.style.bold, e.bold) << markup << " span " << e.text;
        EXPECT_FLOAT_EQ(span.style.size, e.size) << markup << " span " << e.text;
        EXPECT_EQ(span.style.link, e.link) << markup << " span " << e.text;
    }
}
} // namespace

TEST(RichTextTest, TagsNestAndRestoreTheOuterStyle)
{
    TextStyle base;
    base.size = 20.0f;
    const Color white = Color::White(), red = Color::FromHex(0xFF0000), green = Color::FromHex(0x00FF00, 0.5f);
    const char* markup = "a<color=#FF0000>b<b>c<size=40>d</size></b></color><color=#00FF0080>e</color>"
                         "<size=150%>f</size><color=red>g</color>";
    // The percentage is taken from the size around the tag: 150% of 20 gives 30, as the earlier
    // size of 40 has been closed by then.
    ExpectSpans(RichText::Parse(markup, base),
                {{"a", white, false, 20, -1},
                 {"b", red, false, 20, -1},
                 {"c", red, true, 20, -1},
                 {"d", red, true, 40, -1},
                 {"e", green, false, 20, -1},
                 {"f", white, false, 30, -1},
                 {"g", red, false, 20, -1}},
                markup);
}

TEST(RichTextTest, LinksAreNumberedAndKeepTheirIdentifiers)
{
    const RichTextDocument document =
        RichText::Parse(R"(See <link="https://example.org/a b">our page</link> or <link=mail>mail</link>.)", {});
    ASSERT_EQ(document.links.size(), 2u);
    EXPECT_EQ(document.links[0], "https://example.org/a b");
    EXPECT_EQ(document.links[1], "mail");
    // "See ", "our page", " or ", "mail" and ".": text between links gets spans of its own, and
    // the style after a closing tag goes back to no link.
    ASSERT_EQ(document.spans.size(), 5u);
    EXPECT_EQ(document.spans[1].text, "our page");
    EXPECT_EQ(document.spans[1].style.link, 0);
    EXPECT_EQ(document.spans[3].style.link, 1);
    EXPECT_EQ(document.spans[4].style.link, -1);
}

TEST(RichTextTest, MalformedMarkupStaysAsText)
{
    // Each pair is the markup and the plain text expected from it. A tag that can't be understood
    // stays as written, without disturbing valid ones: in the mismatched case <b> is still
    // consumed and only </color> remains. The last pair shows that tag names ignore case.
    const char* cases[][2] = {
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"}, // bad colour: tag and its closing stay
        {"<colour=red>x", "<colour=red>x"},
        {"</b>x", "</b>x"},                                        // closing without opening
        {"<b>x</color>", "x</color>"},                             // mismatched closing
        {"<size=-3>x", "<size=-3>x"},
        {"<b=1>x", "<b=1>x"},
        {"open <b", "open <b"},
        {"<B>caps</B>", "caps"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RichText::Parse(c[0], {}).PlainText(), c[1]) << c[0];
}

TEST(RichTextTest, ColoursByHexAndName)
{
    // Six digits give an opaque colour and eight add alpha, so a last pair of 40 is 64 / 255.
    // Names ignore case; other lengths, non-hex digits and unknown names give no colour.
    EXPECT_EQ(RichText::ParseColor("#102030"), Color::FromHex(0x102030));
    EXPECT_EQ(RichText::ParseColor("#10203040"), Color::FromHex(0x102030, 0x40 / 255.0f));
    EXPECT_EQ(RichText::ParseColor("Orange"), Color::FromHex(0xFFA500));
    EXPECT_FALSE(RichText::ParseColor("#1020"));
    EXPECT_FALSE(RichText::ParseColor("#10203g"));
    EXPECT_FALSE(RichText::ParseColor("chartreuse"));
}
