#include "Platform/Sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "Platform/Engine/Debug.h"

namespace Engine
{
static_assert(sizeof(RenderVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RenderVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RenderVertex, uv) == offsetof(SDL_Vertex, tex_coord));

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer) : m_renderer(renderer)
{
    m_textures.reserve(64);
    m_freeHandles.reserve(64);
    SDL_RendererInfo info{};
    m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderBackend::PrimeCommandQueue()
{
    // The software renderer queues every triangle that is not part of a rectangle as a command of
    // its own and keeps the commands for later frames; a frame with more triangles than any
    // before it allocates the difference. Flat triangles (of no area: nothing is drawn) fill
    // the pool to more than a full field takes.
    constexpr int kTriangles = 16384;
    std::vector<SDL_Vertex> vertices(3, SDL_Vertex{{-1.0f, -1.0f}, {0, 0, 0, 0}, {0.0f, 0.0f}});
    std::vector<int> indices(static_cast<std::size_t>(kTriangles) * 3, 0);
    for (int i = 0; i < kTriangles * 3; ++i)
        indices[static_cast<std::size_t>(i)] = i % 3;
    SDL_RenderGeometry(m_renderer, nullptr, vertices.data(), 3, indices.data(), static_cast<int>(indices.size()));
    SDL_RenderFlush(m_renderer);
}

SdlRenderBackend::~SdlRenderBackend()
{
    for (SDL_Texture* texture : m_textures)
        if (texture)
            SDL_DestroyTexture(texture);
    if (m_white)
        SDL_DestroyTexture(m_white);
}

SDL_Texture* SdlRenderBackend::WhiteCover(int width, int height)
{
    if (m_white && m_whiteWidth == width && m_whiteHeight == height)
        return m_white;
    if (m_white)
        SDL_DestroyTexture(m_white);
    m_whiteWidth = width;
    m_whiteHeight = height;
    m_white = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!m_white)
        return nullptr;
    const std::vector<std::uint32_t> white(static_cast<std::size_t>(width) * height, 0xFFFFFFFFu);
    SDL_UpdateTexture(m_white, nullptr, white.data(), width * 4);
    SDL_SetTextureBlendMode(m_white, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(m_white, SDL_ScaleModeNearest);
    return m_white;
}

std::optional<SDL_FRect> SdlRenderBackend::UniformRectangle(const RenderVertex* vertices, const int* indices)
{
    if (!IsRectangle(vertices, indices))
        return std::nullopt;
    float left = vertices[indices[0]].position.x, right = left;
    float top = vertices[indices[0]].position.y, bottom = top;
    for (int i = 1; i < 6; ++i)
    {
        const RenderVertex& v = vertices[indices[i]];
        if (!(v.color == vertices[indices[0]].color))
            return std::nullopt;
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    if (right <= left || bottom <= top)
        return std::nullopt;
    // Each triangle takes three of the four corners; together they cover the rectangle only when
    // the corners they leave out are opposite ones.
    int missing[2] = {};
    for (int t = 0; t < 2; ++t)
    {
        int corners = 0;
        for (int k = 0; k < 3; ++k)
        {
            const Vector2 p = vertices[indices[t * 3 + k]].position;
            corners |= 1 << ((p.x == right ? 1 : 0) | (p.y == bottom ? 2 : 0));
        }
        if (corners != 0b1110 && corners != 0b1101 && corners != 0b1011 && corners != 0b0111)
            return std::nullopt;
        missing[t] = corners ^ 0b1111;
    }
    // Opposite corners differ in both x and y: their bits are 0b0001 and 0b1000, or 0b0010 and 0b0100.
    if ((missing[0] | missing[1]) != 0b1001 && (missing[0] | missing[1]) != 0b0110)
        return std::nullopt;
    return SDL_FRect{left, top, right - left, bottom - top};
}

template <class DrawRest>
void SdlRenderBackend::FillUniformRectangles(const RenderList& list, const DrawCommand& command, DrawRest&& drawRest)
{
    const RenderVertex* placed = list.Vertices().data() + command.firstVertex;
    const int* indices = list.Indices().data() + command.firstIndex;
    const int count = static_cast<int>(command.indexCount);
    // From the pixel an edge falls in up to the one the far edge falls in, as SDL fills the
    // triangles next to it: rectangles that meet at a fractional edge neither overlap nor leave a gap.
    const auto first = [](float edge) { return static_cast<int>(std::floor(edge)); };
    int runBegin = 0;
    for (int i = 0; i + 3 <= count;)
    {
        const std::optional<SDL_FRect> rectangle = i + 6 <= count ? UniformRectangle(placed, indices + i) : std::nullopt;
        if (!rectangle)
        {
            i += 3;
            continue;
        }
        drawRest(runBegin, i);
        // A line thinner than a pixel still shows, one pixel wide.
        const int x = first(rectangle->x), y = first(rectangle->y);
        const SDL_Rect pixels{x, y, std::max(1, first(rectangle->x + rectangle->w) - x),
                              std::max(1, first(rectangle->y + rectangle->h) - y)};
        const Color32 color = placed[indices[i]].color;
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(m_renderer, &pixels);
        i += 6;
        runBegin = i;
    }
    drawRest(runBegin, count);
}

void SdlRenderBackend::DrawBlendedFlat(const RenderList& list, const DrawCommand& command)
{
    // A blended rectangle of one colour (a popup's dim layer, a bar) is one fill, which SDL's
    // software renderer blends in place row by row, several times faster than any triangle.
    FillUniformRectangles(list, command, [&](int begin, int end) { DrawBlendedTriangles(list, command, begin, end); });
}

void SdlRenderBackend::DrawBlendedTriangles(const RenderList& list, const DrawCommand& command, int begin, int end)
{
    if (end <= begin)
        return;
    // SDL's software renderer blends a flat triangle through a temporary surface of its bounds,
    // made and freed for each triangle; a textured one it blends in place. So blended flat
    // geometry is drawn from a white texture the size of the output, each vertex sampling the
    // texel under it: an axis-aligned quad then becomes an unscaled blit.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    SDL_Texture* white = width > 0 && height > 0 ? WhiteCover(width, height) : nullptr;
    const RenderVertex* source = list.Vertices().data() + command.firstVertex;
    const int* indices = list.Indices().data() + command.firstIndex + begin;
    if (!white)
    {
        SDL_RenderGeometry(m_renderer, nullptr, reinterpret_cast<const SDL_Vertex*>(source),
                           static_cast<int>(command.vertexCount), indices, end - begin);
        return;
    }
    m_scratch.assign(source, source + command.vertexCount);
    for (RenderVertex& vertex : m_scratch)
        vertex.uv = {std::clamp(vertex.position.x / static_cast<float>(width), 0.0f, 1.0f),
                     std::clamp(vertex.position.y / static_cast<float>(height), 0.0f, 1.0f)};
    SDL_RenderGeometry(m_renderer, white, reinterpret_cast<const SDL_Vertex*>(m_scratch.data()),
                       static_cast<int>(m_scratch.size()), indices, end - begin);
}

bool SdlRenderBackend::IsRectangle(const RenderVertex* vertices, const int* indices)
{
    // Any pair whose six corners take two x and two y values: a superset of the pairs SDL's
    // software renderer turns into a rectangle fill.
    float xs[2] = {vertices[indices[0]].position.x, vertices[indices[0]].position.x};
    float ys[2] = {vertices[indices[0]].position.y, vertices[indices[0]].position.y};
    int xCount = 1, yCount = 1;
    for (int i = 1; i < 6; ++i)
    {
        const Vector2 p = vertices[indices[i]].position;
        if (p.x != xs[0] && (xCount == 1 || p.x != xs[1]))
        {
            if (xCount == 2)
                return false;
            xs[xCount++] = p.x;
        }
        if (p.y != ys[0] && (yCount == 1 || p.y != ys[1]))
        {
            if (yCount == 2)
                return false;
            ys[yCount++] = p.y;
        }
    }
    return true;
}

void SdlRenderBackend::DrawOpaqueFlat(const RenderList& list, const DrawCommand& command)
{
    // Rectangles of one colour are filled here (the straight parts of rounded shapes, panels).
    // For the rest, SDL's software renderer fills a pair of triangles that makes a rectangle as a
    // rectangle and then blends (through a temporary surface each) every later triangle of the
    // same call. So a call holds either rectangles or other triangles, never a rectangle before a
    // triangle.
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data() + command.firstVertex);
    const RenderVertex* placed = list.Vertices().data() + command.firstVertex;
    const int* indices = list.Indices().data() + command.firstIndex;
    const auto draw = [&](int begin, int end) {
        if (end > begin)
            SDL_RenderGeometry(m_renderer, nullptr, vertices, static_cast<int>(command.vertexCount), indices + begin,
                               end - begin);
    };
    FillUniformRectangles(list, command, [&](int from, int to) {
        int runBegin = from;
        bool runOfRectangles = false;
        for (int i = from; i + 3 <= to;)
        {
            const bool rectangle = i + 6 <= to && IsRectangle(placed, indices + i);
            if (rectangle != runOfRectangles)
            {
                draw(runBegin, i);
                runBegin = i;
                runOfRectangles = rectangle;
            }
            i += rectangle ? 6 : 3;
        }
        draw(runBegin, to);
    });
}

SDL_Texture* SdlRenderBackend::Find(TextureHandle texture) const
{
    return texture == kNoTexture || texture > m_textures.size() ? nullptr : m_textures[texture - 1];
}

void SdlRenderBackend::Render(const RenderList& list) { Draw(list, ClipRect::None()); }

namespace
{
ClipRect Within(ClipRect clip, ClipRect region)
{
    if (region.IsNone())
        return clip;
    if (clip.IsNone())
        return region;
    const int left = std::max(clip.x, region.x), top = std::max(clip.y, region.y);
    const int right = std::min(clip.x + clip.width, region.x + region.width);
    const int bottom = std::min(clip.y + clip.height, region.y + region.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}
} // namespace

void SdlRenderBackend::Draw(const RenderList& list, ClipRect region)
{
    const Color32 clear = list.ClearColor();
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    if (region.IsNone())
    {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_RenderClear(m_renderer);
    }
    else
    {
        // A clear ignores the clip: the region is filled with the clear colour in its place.
        const SDL_Rect rect{region.x, region.y, region.width, region.height};
        SDL_RenderSetClipRect(m_renderer, &rect);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(m_renderer, &rect);
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    }

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    const int* indices = list.Indices().data();
    ClipRect current = region;
    BlendState blend = BlendState::Blended; // as SdlVideo left the renderer
    for (const DrawCommand& command : list.Commands())
    {
        const ClipRect clip = Within(command.clip, region);
        // Texture-less geometry takes the renderer's blend mode (textures carry their own). Opaque
        // geometry drawn without blending is filled in place by the software renderer.
        if (command.texture == kNoTexture && command.blend != blend)
        {
            blend = command.blend;
            SDL_SetRenderDrawBlendMode(m_renderer, blend == BlendState::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        if (!(clip == current))
        {
            current = clip;
            const SDL_Rect rect{current.x, current.y, current.width, current.height};
            SDL_RenderSetClipRect(m_renderer, current.IsNone() ? nullptr : &rect);
        }
        if (command.indexCount == 0 || (!current.IsNone() && (current.width == 0 || current.height == 0)))
            continue;
        if (m_software && command.texture == kNoTexture)
        {
            if (command.blend == BlendState::Blended)
                DrawBlendedFlat(list, command);
            else
                DrawOpaqueFlat(list, command);
            continue;
        }
        SDL_RenderGeometry(m_renderer, Find(command.texture), vertices + command.firstVertex,
                           static_cast<int>(command.vertexCount), indices + command.firstIndex,
                           static_cast<int>(command.indexCount));
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderBackend::Present()
{
    SDL_RenderPresent(m_renderer);
    // After the first frame is shown, not before: starting fast comes first.
    if (m_software && !m_primed)
        PrimeCommandQueue();
    m_primed = true;
}

bool SdlRenderBackend::ReadPixels(Image& out)
{
    out.Resize(OutputWidth(), OutputHeight());
    if (out.IsEmpty())
        return false;
    return SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4) == 0;
}

SDL_Texture* SdlRenderBackend::MakeTexture(const Image& image)
{
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture)
    {
        Debug::LogError("Cannot create a {0}x{1} texture: {2}", image.width, image.height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The software renderer scales a blended picture smoothly only through temporary surfaces,
    // made and freed on every copy; it samples the nearest texel in place.
    SDL_SetTextureScaleMode(texture, m_software ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return texture;
}

TextureHandle SdlRenderBackend::CreateTexture(const Image& image) { return Adopt(MakeTexture(image)); }

TextureHandle SdlRenderBackend::CreateRenderTarget(int width, int height)
{
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) != 0 || (info.flags & SDL_RENDERER_TARGETTEXTURE) == 0)
        return kNoTexture;
    // The window's own format: blending rounds alike in both, so the picture matches direct drawing.
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    if (SDL_Window* window = SDL_RenderGetWindow(m_renderer))
        if (const Uint32 windowFormat = SDL_GetWindowPixelFormat(window); windowFormat != SDL_PIXELFORMAT_UNKNOWN)
            format = windowFormat;
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture)
    {
        Debug::LogError("Cannot create a {0}x{1} render target: {2}", width, height, SDL_GetError());
        return kNoTexture;
    }
    // Its pixels replace what is under them, copied texel for texel.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return Adopt(texture);
}

void SdlRenderBackend::RenderInto(TextureHandle target, const RenderList& list, std::span<const ClipRect> regions)
{
    SDL_Texture* texture = Find(target);
    // Switching targets makes a GL driver carry out what was queued: once for all the regions.
    if (!texture || SDL_SetRenderTarget(m_renderer, texture) != 0)
        return;
    if (regions.empty())
        Draw(list, ClipRect::None());
    for (const ClipRect& region : regions)
        Draw(list, region);
    SDL_SetRenderTarget(m_renderer, nullptr);
}

TextureHandle SdlRenderBackend::Adopt(SDL_Texture* texture)
{
    if (!texture)
        return kNoTexture;
    if (!m_freeHandles.empty())
    {
        const TextureHandle handle = m_freeHandles.back();
        m_freeHandles.pop_back();
        m_textures[handle - 1] = texture;
        return handle;
    }
    m_textures.push_back(texture);
    return static_cast<TextureHandle>(m_textures.size());
}

void SdlRenderBackend::UpdateTexture(TextureHandle texture, const Image& image)
{
    SDL_Texture* found = Find(texture);
    if (!found || image.IsEmpty())
        return;
    int width = 0, height = 0;
    SDL_QueryTexture(found, nullptr, nullptr, &width, &height);
    if (width != image.width || height != image.height)
    {
        SDL_Texture* resized = MakeTexture(image);
        if (!resized)
            return;
        SDL_DestroyTexture(found);
        m_textures[texture - 1] = resized;
        return;
    }
    SDL_UpdateTexture(found, nullptr, image.pixels.data(), image.width * 4);
}

void SdlRenderBackend::DestroyTexture(TextureHandle texture)
{
    if (SDL_Texture* found = Find(texture))
    {
        SDL_DestroyTexture(found);
        m_textures[texture - 1] = nullptr;
        m_freeHandles.push_back(texture);
    }
}

std::size_t SdlRenderBackend::LiveTextures() const { return m_textures.size() - m_freeHandles.size(); }

int SdlRenderBackend::OutputWidth() const
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return width;
}

int SdlRenderBackend::OutputHeight() const
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return height;
}
} // namespace Engine
