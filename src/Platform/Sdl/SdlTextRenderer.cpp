/*
 * Answers text layout's questions about metrics, advances and kerning, and turns single glyphs
 * into coverage bitmaps, all through SDL_ttf. Every query first goes through FaceFor, which rounds
 * the size to whole pixels and opens a font the first time that size and weight are asked for.
 * Faces then stay in m_faces until destruction, together with the advances already measured, so
 * queries change the object's state.
 */
#include "Platform/Sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cmath>
#include <stdexcept>

namespace Engine
{
namespace
{
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";
}

std::filesystem::path SdlTextRenderer::DefaultRegularFont() { return std::filesystem::path(kFontFolder) / "DejaVuSans.ttf"; }

std::filesystem::path SdlTextRenderer::DefaultBoldFont()
{
    return std::filesystem::path(kFontFolder) / "DejaVuSans-Bold.ttf";
}

SdlTextRenderer::SdlTextRenderer(std::filesystem::path regular, std::filesystem::path bold)
    : m_regular(std::move(regular)), m_bold(std::move(bold))
{
    // Checked before TTF_Init, so a missing file throws while there is no library start to undo.
    for (const auto& face : {m_regular, m_bold})
        if (!std::filesystem::is_regular_file(face))
            throw std::runtime_error("Font file not found: " + face.string() + " (package fonts-dejavu-core)");
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    FaceFor(36.0f, false); // fail now, not in the middle of a frame
    FaceFor(36.0f, true);
}

SdlTextRenderer::~SdlTextRenderer()
{
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, face] : m_faces)
        TTF_CloseFont(face.font);
    TTF_Quit();
}

SdlTextRenderer::Face& SdlTextRenderer::FaceFor(float pixelSize, bool bold)
{
    // Sizes that round alike share a face: 35.6 and 36.2 both use 36. Anything that rounds below
    // 1, such as 0.3, becomes 1.
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    const auto key = std::make_pair(size, bold);
    if (auto found = m_faces.find(key); found != m_faces.end())
        return found->second;
    const std::filesystem::path& path = bold ? m_bold : m_regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font)
        throw std::runtime_error("Cannot open font " + path.string() + ": " + TTF_GetError());
    // The entry is made only after the font has opened, so m_faces never holds a null font for the
    // destructor to close. Map nodes do not move, so references returned earlier survive later
    // insertions.
    Face& face = m_faces[key];
    face.font = font;
    face.metrics = {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontLineSkip(font))};
    face.asciiAdvances.fill(-1.0f);
    return face;
}

FontMetrics SdlTextRenderer::Metrics(float pixelSize, bool bold) { return FaceFor(pixelSize, bold).metrics; }

// A glyph SDL_ttf cannot measure counts as 0 wide, and that answer is remembered like any other.
// Code points below 128 use the flat array, the rest the hash map.
float SdlTextRenderer::Advance(char32_t codePoint, float pixelSize, bool bold)
{
    Face& face = FaceFor(pixelSize, bold);
    const auto ask = [&] {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics32(face.font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0)
            return 0.0f;
        return static_cast<float>(advance);
    };
    if (codePoint < face.asciiAdvances.size())
    {
        float& advance = face.asciiAdvances[codePoint];
        if (advance < 0.0f)
            advance = ask();
        return advance;
    }
    if (auto found = face.otherAdvances.find(codePoint); found != face.otherAdvances.end())
        return found->second;
    return face.otherAdvances[codePoint] = ask();
}

// Not cached: each call asks SDL_ttf, with both glyphs taken from the same face.
float SdlTextRenderer::Kerning(char32_t left, char32_t right, float pixelSize, bool bold)
{
    return static_cast<float>(
        TTF_GetFontKerningSizeGlyphs32(FaceFor(pixelSize, bold).font, static_cast<Uint32>(left), static_cast<Uint32>(right)));
}

// Returns false when the glyph cannot be measured or drawn. A glyph with no covered pixels, such
// as a space, returns true with width and height 0, and its left, top and coverage are not
// written, so callers must look at the size first.
bool SdlTextRenderer::RenderGlyph(char32_t codePoint, float pixelSize, bool bold, GlyphBitmap& out)
{
    Face& face = FaceFor(pixelSize, bold);
    out.width = out.height = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face.font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY, &advance) != 0)
        return false;
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face.font, static_cast<Uint32>(codePoint), SDL_Color{255, 255, 255, 255});
    if (!rendered)
        return false;
    // In RGBA32 alpha is byte 3 of each pixel on either byte order, which alphaAt relies on. It
    // steps rows by pitch because they may be padded.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface)
        return false;
    // The picture is the glyph's line box, drawn from the pen (moved left by a glyph that starts
    // left of it); only the covered pixels are kept.
    int left = surface->w, right = -1, top = surface->h, bottom = -1;
    const auto alphaAt = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(surface->pixels)[y * surface->pitch + x * 4 + 3];
    };
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (alphaAt(x, y) != 0)
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= left)
    {
        out.width = right - left + 1;
        out.height = bottom - top + 1;
        // Makes left relative to the pen. With minX -2 the picture begins 2 pixels before the pen,
        // so ink in column 0 gives -2; with minX 3 the ink is already in column 3 and nothing is
        // added.
        out.left = left + std::min(0, minX);
        out.top = top;
        out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.coverage[static_cast<std::size_t>(y) * out.width + x] = alphaAt(left + x, top + y);
    }
    SDL_FreeSurface(surface);
    return true;
}
} // namespace Engine
