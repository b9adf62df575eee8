/*
 * Turns styled spans into positioned runs and lines, then into textured quads. Break hands the
 * document to LineBreaker, which gathers words, wraps them and stacks the lines from the top down
 * with runs starting at x = 0; Break then shifts the runs for alignment and sets the total size.
 * LinkAt and BuildGlyphQuads read those runs, whose byte offsets point into the stored document,
 * so a build must come first and the document must stay unchanged between builds.
 */
#include "Platform/Engine/Rendering/TextLayout.h"

#include <cmath>

namespace Engine
{
namespace
{
// Byte length of a UTF-8 sequence, read from its lead byte: 0xC3 shifted right by 5 is 6, so the
// sequence has two bytes.
std::size_t CodePointLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    return 1; // a stray byte counts on its own
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

using Piece = LayoutPiece;

// Breaks the text into lines; the state of the line being filled lives here.
class LineBreaker
{
public:
    // The constructor does the whole job; the results are left in the caller's vectors, and word
    // and ascents are scratch space.
    LineBreaker(const RichTextDocument& document, ITextRenderer& font, const TextLayoutSettings& settings,
                std::vector<LaidOutRun>& runs, std::vector<LaidOutLine>& lines, std::vector<Piece>& word,
                std::vector<float>& ascents)
        : m_document(document), m_font(font), m_settings(settings), m_runs(runs), m_lines(lines), m_ascents(ascents)
    {
        word.clear();
        Run(word);
    }

private:
    // A word is held back until a space, a newline or the end of the text, because it may cross
    // spans: "foo" ending one span and "bar" opening the next form one word of two pieces that
    // wraps together.
    void Run(std::vector<Piece>& word)
    {
        for (int s = 0; s < static_cast<int>(m_document.spans.size()); ++s)
        {
            const std::string& text = m_document.spans[static_cast<std::size_t>(s)].text;
            std::size_t i = 0;
            while (i < text.size())
            {
                if (text[i] == '\n')
                {
                    PlaceWord(word);
                    NewLine();
                    ++i;
                    continue;
                }
                std::size_t j = i;
                const bool space = IsSpace(text[i]);
                // Takes the longest stretch that is all spaces or all non-spaces, stopping before
                // a newline.
                while (j < text.size() && text[j] != '\n' && IsSpace(text[j]) == space)
                    ++j;
                if (space)
                {
                    PlaceWord(word);
                    PlaceSpace(s, i, j);
                }
                else
                    word.push_back({s, i, j, Measure(s, i, j)});
                i = j;
            }
        }
        // The last word has no space after it to trigger placement, and the last line no newline
        // to close it.
        PlaceWord(word);
        FinishLine();
    }

    const TextStyle& Style(int span) const { return m_document.spans[static_cast<std::size_t>(span)].style; }
    float Measure(int span, std::size_t begin, std::size_t end) const
    {
        const std::string& text = m_document.spans[static_cast<std::size_t>(span)].text;
        const TextStyle& style = Style(span);
        return m_font.MeasureWidth(std::string_view(text).substr(begin, end - begin), style.size, style.bold);
    }
    bool Wraps() const { return m_settings.maxWidth > 0.0f; }

    void Append(const Piece& piece)
    {
        // The count check keeps a piece from joining a run of the previous line, which would
        // otherwise happen when a long word is split, as its parts are adjacent in the text.
        if (!m_runs.empty() && m_lineRunCount > 0)
        {
            LaidOutRun& last = m_runs.back();
            // Adjacent pieces of one span grow a single run, so "ab cd" on one line becomes one
            // run of bytes 0 to 5.
            if (last.span == piece.span && last.end == piece.begin)
            {
                last.end = piece.end;
                last.rect.width += piece.width;
                m_x += piece.width;
                return;
            }
        }
        LaidOutRun run;
        run.span = piece.span;
        run.begin = piece.begin;
        run.end = piece.end;
        run.rect = {m_x, 0.0f, piece.width, 0.0f};
        m_runs.push_back(run);
        ++m_lineRunCount;
        m_x += piece.width;
    }

    void PlaceSpace(int span, std::size_t begin, std::size_t end)
    {
        if (m_lineRunCount == 0 && m_wrapped)
            return; // a wrapped line does not start with the space that broke it
        Append({span, begin, end, Measure(span, begin, end)});
    }

    void PlaceWord(std::vector<Piece>& word)
    {
        if (word.empty())
            return;
        float width = 0.0f;
        for (const Piece& piece : word)
            width += piece.width;
        // With a limit of 100, x at 70 and a word of 40, the end would be 110, so the word moves
        // down. The content check stops a line without any word from being broken, which would
        // leave an empty line behind.
        if (Wraps() && m_x + width > m_settings.maxWidth && m_contentWidth > 0.0f)
        {
            NewLine();
            // Set after NewLine, which clears the flag; a line begun by '\n' therefore keeps its
            // leading spaces.
            m_wrapped = true;
        }
        if (Wraps() && width > m_settings.maxWidth)
            PlaceByCharacters(word);
        else
            for (const Piece& piece : word)
                Append(piece);
        m_contentWidth = m_x;
        word.clear();
    }

    // A word wider than the line: as many characters as fit on each line.
    void PlaceByCharacters(const std::vector<Piece>& word)
    {
        for (const Piece& piece : word)
        {
            const std::string& text = m_document.spans[static_cast<std::size_t>(piece.span)].text;
            std::size_t i = piece.begin;
            while (i < piece.end)
            {
                // The clamp keeps a truncated sequence from reaching past the piece.
                const std::size_t next = std::min(piece.end, i + CodePointLength(static_cast<unsigned char>(text[i])));
                const float width = Measure(piece.span, i, next);
                // A character is placed even when it alone exceeds the limit, so the loop always
                // advances. Seven characters of width 10 under a limit of 25 give lines of 2, 2, 2
                // and 1.
                if (m_x + width > m_settings.maxWidth && m_contentWidth > 0.0f)
                {
                    NewLine();
                    m_wrapped = true;
                }
                Append({piece.span, i, next, width});
                m_contentWidth = m_x;
                i = next;
            }
        }
    }

    void NewLine()
    {
        // Must run before the resets, since it reads the run count and content width of the line
        // being closed.
        FinishLine();
        m_x = 0.0f;
        m_contentWidth = 0.0f;
        m_lineRunCount = 0;
        m_wrapped = false;
    }

    void FinishLine()
    {
        // The line's ascent and height are the largest of its runs (the base style for an empty line).
        const std::size_t first = m_runs.size() - m_lineRunCount;
        FontMetrics line{0.0f, 0.0f};
        if (m_lineRunCount == 0)
        {
            const TextStyle base = m_document.spans.empty() ? TextStyle{} : Style(0);
            line = m_font.Metrics(base.size, base.bold);
        }
        std::vector<float>& ascents = m_ascents;
        ascents.clear();
        for (std::size_t r = first; r < m_runs.size(); ++r)
        {
            const TextStyle& style = Style(m_runs[r].span);
            const FontMetrics metrics = m_font.Metrics(style.size, style.bold);
            line.ascent = std::max(line.ascent, metrics.ascent);
            line.lineHeight = std::max(line.lineHeight, metrics.lineHeight);
            ascents.push_back(metrics.ascent);
        }
        for (std::size_t r = first; r < m_runs.size(); ++r)
        {
            const TextStyle& style = Style(m_runs[r].span);
            // Puts the runs on a common baseline: with ascents of 16 and 8, the smaller run starts
            // 8 pixels lower.
            m_runs[r].rect.y = m_top + line.ascent - ascents[r - first];
            m_runs[r].rect.height = m_font.Metrics(style.size, style.bold).lineHeight;
        }
        m_lines.push_back({m_top, line.lineHeight, m_contentWidth, first, m_lineRunCount});
        // Spacing scales only the step to the next line, not the stored height of this one.
        m_top += line.lineHeight * m_settings.lineSpacing;
    }

    const RichTextDocument& m_document;
    ITextRenderer& m_font;
    const TextLayoutSettings& m_settings;
    std::vector<LaidOutRun>& m_runs;
    std::vector<LaidOutLine>& m_lines;
    std::vector<float>& m_ascents;
    float m_x = 0.0f;
    float m_contentWidth = 0.0f; // x after the last word: trailing spaces do not count
    float m_top = 0.0f;
    std::size_t m_lineRunCount = 0;
    bool m_wrapped = false;
};
} // namespace

void TextLayout::Build(RichTextDocument document, ITextRenderer& font, const TextLayoutSettings& settings)
{
    m_document = std::move(document);
    Break(font, settings);
}

void TextLayout::BuildPlain(std::string_view text, const TextStyle& style, ITextRenderer& font,
                            const TextLayoutSettings& settings)
{
    // The document's storage is reused: a text that changes allocates only when it outgrows it.
    m_document.links.clear();
    // No span is kept for empty text, so the single empty line takes its height from a default
    // TextStyle.
    if (text.empty())
        m_document.spans.clear();
    else
    {
        m_document.spans.resize(1);
        m_document.spans[0].text.assign(text);
        m_document.spans[0].style = style;
    }
    Break(font, settings);
}

void TextLayout::Break(ITextRenderer& font, const TextLayoutSettings& settings)
{
    m_runs.clear();
    m_lines.clear();
    // Works through its constructor, so the temporary is finished when this statement ends. The
    // lists must be cleared first because it only appends.
    LineBreaker(m_document, font, settings, m_runs, m_lines, m_word, m_ascents);

    float widest = 0.0f;
    for (const LaidOutLine& line : m_lines)
        widest = std::max(widest, line.width);
    // With a width limit the text is aligned inside the full limit; without one, inside its widest
    // line.
    const float boxWidth = settings.maxWidth > 0.0f ? settings.maxWidth : widest;
    const float factor = settings.alignment == TextAlignment::Left ? 0.0f
                         : settings.alignment == TextAlignment::Center ? 0.5f
                                                                        : 1.0f;
    for (const LaidOutLine& line : m_lines)
    {
        // Floored to whole pixels: a line of 45 centred in 100 moves by 27, not 27.5.
        const float shift = std::floor((boxWidth - line.width) * factor);
        for (std::size_t r = line.firstRun; r < line.firstRun + line.runCount; ++r)
            m_runs[r].rect.x += shift;
    }
    // There is at least one line even for empty text, because the breaker always finishes its last
    // line.
    const LaidOutLine& last = m_lines.back();
    // Two lines of height 20 at spacing 1.5 have tops 0 and 30, so the total height is 50.
    m_size = {boxWidth, last.top + last.height};
}

const std::string* TextLayout::LinkAt(Vector2 point) const
{
    for (const LaidOutRun& run : m_runs)
    {
        const int link = m_document.spans[static_cast<std::size_t>(run.span)].style.link;
        // A negative link index marks text outside any link.
        if (link >= 0 && run.rect.Contains(point))
            return &m_document.links[static_cast<std::size_t>(link)];
    }
    return nullptr;
}

void TextLayout::BuildGlyphQuads(ITextRenderer& font, GlyphAtlas& atlas, std::vector<RenderVertex>& quads) const
{
    quads.clear();
    for (const LaidOutRun& run : m_runs)
    {
        const TextStyle& style = m_document.spans[static_cast<std::size_t>(run.span)].style;
        const Color32 color = Color32::From(style.color);
        // The atlas is asked for whole pixel sizes of at least 1, while kerning and advance use
        // the unrounded style size.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size)));
        const std::string_view text = RunText(run);
        // Whole pixels: glyphs land on the pixel grid, as they were rasterised.
        const float top = std::round(run.rect.y);
        float pen = std::round(run.rect.x);
        // Zero means no previous character, so kerning starts afresh with each run.
        char32_t previous = 0;
        for (std::size_t i = 0; i < text.size();)
        {
            const char32_t code = ITextRenderer::NextCodePoint(text, i);
            if (previous != 0)
                pen += font.Kerning(previous, code, style.size, style.bold);
            previous = code;
            // A character without an atlas glyph adds no quad, but the pen still moves on by its
            // advance.
            if (const AtlasGlyph* glyph = atlas.Find(font, code, pixelSize, style.bold))
            {
                const float x = pen + static_cast<float>(glyph->left), y = top + static_cast<float>(glyph->top);
                const float w = static_cast<float>(glyph->width), h = static_cast<float>(glyph->height);
                const float u = static_cast<float>(glyph->x), v = static_cast<float>(glyph->y);
                // Four corners, clockwise from the top left, with texture coordinates in atlas
                // pixels; TextLabel passes the texel scale along when drawing.
                quads.push_back({{x, y}, color, {u, v}});
                quads.push_back({{x + w, y}, color, {u + w, v}});
                quads.push_back({{x + w, y + h}, color, {u + w, v + h}});
                quads.push_back({{x, y + h}, color, {u, v + h}});
            }
            pen += font.Advance(code, style.size, style.bold);
        }
    }
}
} // namespace Engine
