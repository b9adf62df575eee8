/*
 * Rasterises glyphs on demand into one image and mirrors that image in a backend texture. Find
 * looks a glyph up and lets Add render, place and copy it when it is new; Add grows the image when
 * no shelf has room, and empties it at the size limit. Changes only set a dirty flag, so Prepare
 * must have made the texture before Upload can send them.
 */
#include "Platform/Engine/Rendering/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "Platform/Engine/Rendering/IRenderBackend.h"

namespace Engine
{
namespace
{
constexpr int kPadding = 1; // a clear pixel between glyphs, so filtering never bleeds
constexpr std::string_view kNumberSigns = "0123456789+-.,:%x/";
} // namespace

const AtlasGlyph* GlyphAtlas::Find(ITextRenderer& font, char32_t codePoint, int pixelSize, bool bold)
{
    if (m_pixels.IsEmpty())
        m_pixels.Resize(kInitialSize, kInitialSize);
    // Code point 0 stands for the face and size as a whole in the set of warmed faces.
    const std::uint64_t face = Key(0, pixelSize, bold);
    if (m_warmFaces.find(face) == m_warmFaces.end())
    {
        m_warmFaces.emplace(face, true);
        for (char sign : kNumberSigns)
            Add(font, static_cast<char32_t>(sign), pixelSize, bold);
    }
    const std::uint64_t key = Key(codePoint, pixelSize, bold);
    // Looked up only after warming, which may add this very glyph or empty the atlas. Map growth
    // does not move entries, so the returned pointer holds until StartOver clears them.
    auto found = m_glyphs.find(key);
    const Entry& entry = found != m_glyphs.end() ? found->second : Add(font, codePoint, pixelSize, bold);
    return entry.drawn ? &entry.glyph : nullptr;
}

const GlyphAtlas::Entry& GlyphAtlas::Add(ITextRenderer& font, char32_t codePoint, int pixelSize, bool bold)
{
    const std::uint64_t key = Key(codePoint, pixelSize, bold);
    if (auto found = m_glyphs.find(key); found != m_glyphs.end())
        return found->second;
    Entry entry;
    if (font.RenderGlyph(codePoint, static_cast<float>(pixelSize), bold, m_bitmap) && m_bitmap.width > 0 &&
        m_bitmap.height > 0)
    {
        int x = 0, y = 0;
        // Each failed attempt doubles the image, from 512 up to 4096; after that everything is
        // dropped and the glyph is added to the empty atlas.
        while (!Place(m_bitmap.width, m_bitmap.height, x, y))
        {
            if (m_pixels.width >= kMaximumSize)
            {
                StartOver();
                return Add(font, codePoint, pixelSize, bold);
            }
            Grow();
        }
        entry.glyph = {x, y, m_bitmap.width, m_bitmap.height, m_bitmap.left, m_bitmap.top};
        entry.drawn = true;
        for (int row = 0; row < m_bitmap.height; ++row)
            for (int column = 0; column < m_bitmap.width; ++column)
                m_pixels.Set(x + column, y + row,
                             {255, 255, 255, m_bitmap.coverage[static_cast<std::size_t>(row) * m_bitmap.width + column]});
        m_dirty = true;
    }
    // Glyphs without a picture are stored as well, so the font is not asked for them again.
    return m_glyphs.emplace(key, entry).first->second;
}

bool GlyphAtlas::Place(int width, int height, int& x, int& y)
{
    if (width + kPadding > m_pixels.width || height + kPadding > m_pixels.height)
        return false;
    // A full row closes, and the next begins below its tallest glyph. In a 512-pixel atlas, a
    // glyph 10 wide at x = 505 needs 516 and moves to a new shelf.
    if (m_shelfX + width + kPadding > m_pixels.width)
    {
        m_shelfY += m_shelfHeight;
        m_shelfX = 0;
        m_shelfHeight = 0;
    }
    if (m_shelfY + height + kPadding > m_pixels.height)
        return false;
    x = m_shelfX;
    y = m_shelfY;
    m_shelfX += width + kPadding;
    m_shelfHeight = std::max(m_shelfHeight, height + kPadding);
    return true;
}

void GlyphAtlas::Grow()
{
    // Twice as tall and wide; the packed rows keep their pixels. Shelves continue below them,
    // the new columns on the right are used once the shelves reach the bottom.
    Image grown;
    grown.Resize(m_pixels.width * 2, m_pixels.height * 2);
    // Copied row by row because the row length changes: growing from 512, row 1 moves from byte
    // 2048 to byte 4096. Pixel positions stay valid, but texture coordinates must use the new
    // TexelScale.
    for (int row = 0; row < m_pixels.height; ++row)
        std::memcpy(&grown.pixels[static_cast<std::size_t>(row) * grown.width * 4],
                    &m_pixels.pixels[static_cast<std::size_t>(row) * m_pixels.width * 4],
                    static_cast<std::size_t>(m_pixels.width) * 4);
    m_pixels = std::move(grown);
    m_dirty = true;
}

void GlyphAtlas::StartOver()
{
    m_glyphs.clear();
    m_warmFaces.clear();
    // Old pixels must go, or they would show in the padding around new glyphs.
    std::fill(m_pixels.pixels.begin(), m_pixels.pixels.end(), std::uint8_t{0});
    m_shelfX = m_shelfY = m_shelfHeight = 0;
    m_dirty = true;
    // Glyph positions and pointers obtained earlier are now invalid; the new number tells their
    // holders.
    ++m_generation;
}

void GlyphAtlas::Prepare(IRenderBackend* backend)
{
    if (!backend || m_texture != kNoTexture)
        return;
    if (m_pixels.IsEmpty())
        m_pixels.Resize(kInitialSize, kInitialSize);
    m_texture = backend->CreateTexture(m_pixels);
    // Creation already sent every pixel, including glyphs added before the texture existed.
    m_dirty = false;
}

bool GlyphAtlas::Upload(IRenderBackend* backend)
{
    if (!backend || m_texture == kNoTexture || !m_dirty)
        return false;
    backend->UpdateTexture(m_texture, m_pixels);
    m_dirty = false;
    return true;
}

void GlyphAtlas::ReleaseTexture(IRenderBackend* backend)
{
    if (backend && m_texture != kNoTexture)
        backend->DestroyTexture(m_texture);
    // The image and its glyphs stay, so a later Prepare can make a new texture without rasterising
    // again.
    m_texture = kNoTexture;
}
} // namespace Engine
