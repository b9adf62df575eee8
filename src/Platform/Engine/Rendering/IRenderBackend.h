#pragma once
#include <span>

#include "Platform/Engine/Rendering/Image.h"
#include "Platform/Engine/Rendering/RenderList.h"

namespace Engine
{
// What draws the frame on a real device: the SDL backend, or a recorder in tests.
class IRenderBackend
{
public:
    virtual ~IRenderBackend() = default;

    // Clears the output to the list's clear colour and draws its commands in order.
    virtual void Render(const RenderList& list) = 0;
    // Shows what was rendered (after any read-back of the frame).
    virtual void Present() = 0;
    // The rendered frame, before it is presented; false when it cannot be read.
    virtual bool ReadPixels(Image& out) = 0;
    // Textures for text and pictures; kNoTexture when it cannot be made.
    virtual TextureHandle CreateTexture(const Image& image) = 0;
    // New pixels for a texture, of any size; the handle stays valid.
    virtual void UpdateTexture(TextureHandle texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    // An opaque texture that lists can be rendered into and that frames then copy; kNoTexture
    // where the backend cannot render into textures (callers draw directly then).
    virtual TextureHandle CreateRenderTarget(int /*width*/, int /*height*/) { return kNoTexture; }
    // Clears the target to the list's clear colour and draws the list's commands into it; given
    // regions (window pixels), only there, the rest of the target left as it was.
    virtual void RenderInto(TextureHandle /*target*/, const RenderList& /*list*/,
                            std::span<const ClipRect> /*regions*/ = {})
    {
    }
    // Whether drawing a few regions of a target again costs in proportion to their area (a
    // software rasteriser), not a pass of its own over the target (a GPU driver, which carries
    // out its queue whenever the target changes).
    virtual bool RedrawsRegionsCheaply() const { return false; }
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;
};
} // namespace Engine
