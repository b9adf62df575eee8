#pragma once
#include <cstdint>

#include "Platform/Engine/Rendering/RenderList.h"

namespace Engine
{
class IRenderBackend;
class Renderer;

// Geometry that seldom changes, kept as a picture in a texture the size of the window: drawn
// again only when its geometry or the textures it may sample changed, and shown in each frame as
// one opaque copy. The picture starts from an opaque backdrop, so it hides whatever lies under
// the rectangle it is shown in.
class RetainedLayer
{
public:
    RetainedLayer() = default;
    RetainedLayer(const RetainedLayer&) = delete;
    RetainedLayer& operator=(const RetainedLayer&) = delete;
    ~RetainedLayer() = default; // the texture goes with Release(), while the renderer is known to live

    // The list to draw this frame's content into (window pixels, cleared to the backdrop), or
    // null when the backend cannot keep pictures: the content is drawn straight into the frame then.
    RenderList* Begin(Renderer& renderer, Color32 backdrop);
    // Shows the picture over these window pixels of the frame.
    void End(RenderList& frame, const Rect& pixels);
    // Once the frame's textures are final: draws the picture again if anything in it changed.
    void Refresh(IRenderBackend& backend, std::uint64_t textureRevision);
    void Release(Renderer& renderer);

    // How many times the picture has been drawn.
    std::uint64_t Redraws() const { return m_redraws; }

private:
    RenderList m_content;
    RenderList m_drawn; // what the picture holds
    IRenderBackend* m_backend = nullptr; // that made the texture
    TextureHandle m_texture = kNoTexture;
    int m_width = 0;
    int m_height = 0;
    bool m_hasPicture = false;
    bool m_unsupported = false;
    std::uint64_t m_textureRevision = 0;
    std::uint64_t m_redraws = 0;
};
} // namespace Engine
