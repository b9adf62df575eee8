#pragma once
#include <cstdint>
#include <unordered_map>

#include "Platform/Engine/Rendering/ITextRenderer.h"
#include "Platform/Engine/Rendering/Image.h"
#include "Platform/Engine/Rendering/RenderTypes.h"

namespace Engine
{
class IRenderBackend;

// Where a glyph's picture sits in the atlas (pixels) and where it goes relative to the pen.
struct AtlasGlyph
{
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
};

// Every glyph drawn, of every face and size, rasterised once into one texture: white, its alpha
// the coverage, so a vertex colour gives the text its colour. Glyphs are packed on shelves; a
// full atlas doubles (what is packed stays where it is) up to a bound, then starts over, which
// bumps the generation so that texts lay their glyphs out again.
class GlyphAtlas
{
public:
    static constexpr int kInitialSize = 512;
    static constexpr int kMaximumSize = 4096;

    // The glyph of a face and size, rasterised on first use (with the digits and the signs
    // of numbers of that face and size, so that a counting score finds them ready); null when
    // the font has no picture for it (a space).
    const AtlasGlyph* Find(ITextRenderer& font, char32_t codePoint, int pixelSize, bool bold);

    // Makes the texture before a frame is drawn, so that its handle is known while drawing; its
    // handle stays the same when the atlas grows.
    void Prepare(IRenderBackend* backend);
    // Sends the glyphs added while drawing to the backend, before it renders the frame; true
    // when the texture's pixels changed.
    bool Upload(IRenderBackend* backend);
    TextureHandle Texture() const { return m_texture; }
    // Multiply atlas pixels by this for texture coordinates.
    Vector2 TexelScale() const { return {1.0f / static_cast<float>(m_pixels.width), 1.0f / static_cast<float>(m_pixels.height)}; }
    std::uint32_t Generation() const { return m_generation; }
    const Image& Pixels() const { return m_pixels; }
    // Forgets the texture (the backend is going away); the next upload makes it again.
    void ReleaseTexture(IRenderBackend* backend);

private:
    struct Entry
    {
        AtlasGlyph glyph;
        bool drawn = false;
    };
    static std::uint64_t Key(char32_t codePoint, int pixelSize, bool bold)
    {
        return (static_cast<std::uint64_t>(pixelSize) << 33) | (static_cast<std::uint64_t>(bold) << 32) | codePoint;
    }
    const Entry& Add(ITextRenderer& font, char32_t codePoint, int pixelSize, bool bold);
    bool Place(int width, int height, int& x, int& y);
    void Grow();
    void StartOver();

    std::unordered_map<std::uint64_t, Entry> m_glyphs;
    std::unordered_map<std::uint64_t, bool> m_warmFaces;
    Image m_pixels;
    GlyphBitmap m_bitmap; // kept between glyphs
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
    TextureHandle m_texture = kNoTexture;
    bool m_dirty = false;
    std::uint32_t m_generation = 0;
};
} // namespace Engine
