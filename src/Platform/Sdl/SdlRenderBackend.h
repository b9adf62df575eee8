#pragma once
#include <optional>
#include <vector>

#include <SDL_rect.h>

#include "Platform/Engine/Rendering/IRenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine
{
// Draws render lists with SDL_Renderer: every command is one SDL_RenderGeometry call under its
// clip rectangle and blend state (SDL's software renderer gets its geometry in the form it draws
// in place); textures are RGBA with straight alpha blending.
class SdlRenderBackend final : public IRenderBackend
{
public:
    explicit SdlRenderBackend(SDL_Renderer* renderer);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    void Render(const RenderList& list) override;
    void Present() override;
    bool ReadPixels(Image& out) override;
    TextureHandle CreateTexture(const Image& image) override;
    void UpdateTexture(TextureHandle texture, const Image& image) override;
    void DestroyTexture(TextureHandle texture) override;
    TextureHandle CreateRenderTarget(int width, int height) override;
    void RenderInto(TextureHandle target, const RenderList& list, std::span<const ClipRect> regions) override;
    bool RedrawsRegionsCheaply() const override { return m_software; }
    int OutputWidth() const override;
    int OutputHeight() const override;

    std::size_t LiveTextures() const;

private:
    SDL_Texture* Find(TextureHandle texture) const;
    // The list over what is rendered to, all of it or only within a region.
    void Draw(const RenderList& list, ClipRect region);
    void PrimeCommandQueue();
    SDL_Texture* MakeTexture(const Image& image);
    TextureHandle Adopt(SDL_Texture* texture);
    SDL_Texture* WhiteCover(int width, int height);
    void DrawBlendedFlat(const RenderList& list, const DrawCommand& command);
    // Fills the command's rectangles of one colour and calls drawRest(begin, end) for the index
    // ranges between them, in order.
    template <class DrawRest>
    void FillUniformRectangles(const RenderList& list, const DrawCommand& command, DrawRest&& drawRest);
    // Indices [begin, end) of a blended flat command, through the white cover.
    void DrawBlendedTriangles(const RenderList& list, const DrawCommand& command, int begin, int end);
    // A pair of triangles that covers exactly one rectangle in one colour: its bounds, or none.
    static std::optional<SDL_FRect> UniformRectangle(const RenderVertex* vertices, const int* indices);
    void DrawOpaqueFlat(const RenderList& list, const DrawCommand& command);
    static bool IsRectangle(const RenderVertex* vertices, const int* indices);

    SDL_Renderer* m_renderer;
    bool m_software = false;
    bool m_primed = false;
    SDL_Texture* m_white = nullptr;
    int m_whiteWidth = 0;
    int m_whiteHeight = 0;
    std::vector<RenderVertex> m_scratch; // kept: a warm frame does not allocate
    std::vector<SDL_Texture*> m_textures; // handle - 1 indexes it; freed slots are null
    std::vector<TextureHandle> m_freeHandles;
};
} // namespace Engine
