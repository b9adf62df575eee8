#include "Platform/Sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <cstddef>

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
}

SdlRenderBackend::~SdlRenderBackend()
{
    for (SDL_Texture* texture : m_textures)
        if (texture)
            SDL_DestroyTexture(texture);
}

SDL_Texture* SdlRenderBackend::Find(TextureHandle texture) const
{
    return texture == kNoTexture || texture > m_textures.size() ? nullptr : m_textures[texture - 1];
}

void SdlRenderBackend::Render(const RenderList& list)
{
    SDL_RenderSetClipRect(m_renderer, nullptr);
    const Color32 clear = list.ClearColor();
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);

    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    const int* indices = list.Indices().data();
    ClipRect current = ClipRect::None();
    for (const DrawCommand& command : list.Commands())
    {
        if (!(command.clip == current))
        {
            current = command.clip;
            const SDL_Rect rect{current.x, current.y, current.width, current.height};
            SDL_RenderSetClipRect(m_renderer, current.IsNone() ? nullptr : &rect);
        }
        if (command.indexCount == 0 || (!current.IsNone() && (current.width == 0 || current.height == 0)))
            continue;
        SDL_RenderGeometry(m_renderer, Find(command.texture), vertices + command.firstVertex,
                           static_cast<int>(command.vertexCount), indices + command.firstIndex,
                           static_cast<int>(command.indexCount));
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void SdlRenderBackend::Present() { SDL_RenderPresent(m_renderer); }

bool SdlRenderBackend::ReadPixels(Image& out)
{
    out.Resize(OutputWidth(), OutputHeight());
    if (out.IsEmpty())
        return false;
    return SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels.data(), out.width * 4) == 0;
}

TextureHandle SdlRenderBackend::CreateTexture(const Image& image)
{
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture)
    {
        Debug::LogError("Cannot create a {0}x{1} texture: {2}", image.width, image.height, SDL_GetError());
        return kNoTexture;
    }
    SDL_UpdateTexture(texture, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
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
