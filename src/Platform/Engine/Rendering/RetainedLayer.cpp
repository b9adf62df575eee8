/*
 * Keeps a window-sized render target and draws into it only when its content has changed. Within a
 * frame, Begin hands out m_content to be filled and registers the layer with the renderer, End
 * adds the textured rectangle to the frame, and Refresh compares m_content with m_drawn to decide
 * whether to render. The texture handle belongs to the backend in m_backend, so Begin, Refresh and
 * Release compare that pointer with the backend they are given.
 */
#include "Platform/Engine/Rendering/RetainedLayer.h"

#include "Platform/Engine/Rendering/IRenderBackend.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine
{
RenderList* RetainedLayer::Begin(Renderer& renderer, Color32 backdrop)
{
    IRenderBackend* backend = renderer.Backend();
    if (backend == nullptr)
        return nullptr;
    if (backend != m_backend)
    {
        // A new backend: the old one's handles mean nothing to it.
        m_backend = backend;
        m_texture = kNoTexture;
        m_unsupported = false;
    }
    const int width = backend->OutputWidth(), height = backend->OutputHeight();
    if (m_unsupported || width <= 0 || height <= 0)
        return nullptr;
    if (m_texture == kNoTexture || width != m_width || height != m_height)
    {
        if (m_texture != kNoTexture)
            backend->DestroyTexture(m_texture);
        m_texture = backend->CreateRenderTarget(width, height);
        m_width = width;
        m_height = height;
        m_hasPicture = false;
        if (m_texture == kNoTexture)
        {
            // Remembered so that later frames do not try again; a change of backend clears it, and
            // so does the first Begin after Release, which empties m_backend.
            m_unsupported = true;
            return nullptr;
        }
    }
    m_content.Reset(backdrop);
    renderer.Retain(*this);
    return &m_content;
}

void RetainedLayer::End(RenderList& frame, const Rect& pixels)
{
    // The target is as large as the window, so a pixel divided by the size is its texture
    // coordinate: x = 200 of 800 gives 0.25.
    const Vector2 texel{1.0f / static_cast<float>(m_width), 1.0f / static_cast<float>(m_height)};
    const Color32 white{};
    const RenderVertex corners[4] = {
        {{pixels.x, pixels.y}, white, {pixels.x * texel.x, pixels.y * texel.y}},
        {{pixels.XMax(), pixels.y}, white, {pixels.XMax() * texel.x, pixels.y * texel.y}},
        {{pixels.XMax(), pixels.YMax()}, white, {pixels.XMax() * texel.x, pixels.YMax() * texel.y}},
        {{pixels.x, pixels.YMax()}, white, {pixels.x * texel.x, pixels.YMax() * texel.y}},
    };
    const std::int32_t indices[6] = {0, 1, 2, 0, 2, 3};
    frame.AddTriangles(m_texture, corners, indices);
}

void RetainedLayer::Refresh(IRenderBackend& backend, std::uint64_t textureRevision)
{
    if (m_texture == kNoTexture || &backend != m_backend)
        return;
    if (m_hasPicture && textureRevision == m_textureRevision && m_content.SameAs(m_drawn))
        return;
    backend.RenderInto(m_texture, m_content);
    m_drawn = m_content; // the vectors keep their storage: a warm copy does not allocate
    m_textureRevision = textureRevision;
    m_hasPicture = true;
    ++m_redraws;
}

void RetainedLayer::Release(Renderer& renderer)
{
    // A handle made by a backend that has since been replaced is only forgotten, not destroyed.
    if (m_texture != kNoTexture && renderer.Backend() == m_backend && m_backend != nullptr)
        m_backend->DestroyTexture(m_texture);
    m_texture = kNoTexture;
    m_backend = nullptr;
    m_hasPicture = false;
}
} // namespace Engine
