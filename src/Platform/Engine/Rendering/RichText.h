#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math.h"

namespace Engine
{
struct TextStyle
{
    Color color = Color::White();
    bool bold = false;
    float size = 36.0f; // pixels
    int link = -1;      // index into RichTextDocument::links, or -1
};

struct TextSpan
{
    std::string text; // UTF-8, may contain '\n'
    TextStyle style;
};

struct RichTextDocument
{
    std::vector<TextSpan> spans;
    std::vector<std::string> links;

    std::string PlainText() const;
};

// Rich-text markup: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <b>, <size=N> (pixels) or
// <size=N%>, <link="id"> (or <link=id>), each closed by its </tag>. Tags nest. Anything that is not
// a well-formed tag, or a closing tag without its opening, stays in the text as written.
class RichText
{
public:
    static RichTextDocument Parse(std::string_view markup, const TextStyle& base);
    // Without markup: one span of the whole text.
    static RichTextDocument Plain(std::string_view text, const TextStyle& base);
    // "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan,
    // magenta, orange, purple, grey/gray, lime, brown).
    static std::optional<Color> ParseColor(std::string_view text);
};
} // namespace Engine
