#pragma once
#include <string>
#include <vector>

#include "Platform/Engine/Rendering/GlyphAtlas.h"
#include "Platform/Engine/Rendering/ITextRenderer.h"
#include "Platform/Engine/Rendering/RenderTypes.h"
#include "Platform/Engine/Rendering/RichText.h"

namespace Engine
{
enum class TextAlignment : int
{
    Left,
    Center,
    Right
};

struct TextLayoutSettings
{
    float maxWidth = 0.0f; // pixels; 0 or less: no wrapping
    TextAlignment alignment = TextAlignment::Left;
    float lineSpacing = 1.0f;
};

// A piece of one span on one line, placed in pixels from the layout's top-left corner (y down).
struct LaidOutRun
{
    int span = 0;
    std::size_t begin = 0; // byte range in the span's text
    std::size_t end = 0;
    Rect rect; // the run's line box: its top is where the glyphs are drawn from
};

struct LaidOutLine
{
    float top = 0.0f;
    float height = 0.0f;
    float width = 0.0f; // without trailing spaces
    std::size_t firstRun = 0;
    std::size_t runCount = 0;
};

// A word being placed: a piece of a span, measured.
struct LayoutPiece
{
    int span;
    std::size_t begin, end;
    float width;
};

// Rich text broken into lines: words wrap at spaces, a word wider than the line breaks between
// characters, '\n' starts a new line. Runs of one line share the line's baseline.
class TextLayout
{
public:
    void Build(RichTextDocument document, ITextRenderer& font, const TextLayoutSettings& settings);
    // A text without markup in one style, laid out in the storage of the last layout.
    void BuildPlain(std::string_view text, const TextStyle& style, ITextRenderer& font,
                    const TextLayoutSettings& settings);

    const RichTextDocument& Document() const { return m_document; }
    const std::vector<LaidOutRun>& Runs() const { return m_runs; }
    const std::vector<LaidOutLine>& Lines() const { return m_lines; }
    // The size of the laid-out text: the widest line (or the wrap width) by the lines' height.
    Vector2 Size() const { return m_size; }
    std::string_view RunText(const LaidOutRun& run) const
    {
        return std::string_view(m_document.spans[static_cast<std::size_t>(run.span)].text).substr(run.begin, run.end - run.begin);
    }

    // The link identifier under a point in layout pixels, or null.
    const std::string* LinkAt(Vector2 point) const;

    // Four vertices a glyph (top-left, top-right, bottom-right, bottom-left) in layout pixels,
    // coloured by their spans, texture coordinates in atlas pixels.
    void BuildGlyphQuads(ITextRenderer& font, GlyphAtlas& atlas, std::vector<RenderVertex>& quads) const;

private:
    void Break(ITextRenderer& font, const TextLayoutSettings& settings);

    RichTextDocument m_document;
    std::vector<LaidOutRun> m_runs;
    std::vector<LaidOutLine> m_lines;
    Vector2 m_size;
    std::vector<LayoutPiece> m_word; // kept between layouts
    std::vector<float> m_ascents;
};
} // namespace Engine
