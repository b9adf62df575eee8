#include "Platform/Engine/Rendering/RetainedLayer.h"

#include <utility>

#include "Platform/Engine/Rendering/IRenderBackend.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine
{
bool RetainedLayer::Prepare(Renderer& renderer)
{
    IRenderBackend* backend = renderer.Backend();
    if (backend == nullptr)
        return false;
    if (backend != m_backend)
    {
        // A new backend: the old one's handles mean nothing to it.
        m_backend = backend;
        m_texture = kNoTexture;
        m_unsupported = false;
    }
    const int width = backend->OutputWidth(), height = backend->OutputHeight();
    if (m_unsupported || width <= 0 || height <= 0)
        return false;
    if (m_texture == kNoTexture || width != m_width || height != m_height)
    {
        if (m_texture != kNoTexture)
            backend->DestroyTexture(m_texture);
        m_texture = backend->CreateRenderTarget(width, height);
        m_width = width;
        m_height = height;
        m_pictureCurrent = false;
        if (m_texture == kNoTexture)
        {
            m_unsupported = true;
            return false;
        }
    }
    renderer.Retain(*this);
    return true;
}

RenderList* RetainedLayer::Begin(Renderer& renderer, Color32 backdrop)
{
    if (!Prepare(renderer))
        return nullptr;
    m_content.Reset(backdrop);
    m_over = false;
    return &m_content;
}

RenderList* RetainedLayer::BeginOver(Renderer& renderer, RenderList& frame)
{
    if (!Prepare(renderer))
        return nullptr;
    // Swapped, not copied: both lists keep their storage from frame to frame.
    std::swap(m_content, frame);
    frame.Reset(m_content.ClearColor());
    m_over = true;
    return &m_content;
}

void RetainedLayer::End(RenderList& frame, const Rect& pixels)
{
    m_shownAsPicture = !m_restless;
    if (m_restless)
    {
        // Over the frame, the content's backdrop is the frame's own clear colour.
        if (!m_over)
            frame.AddRect(pixels, m_content.ClearColor());
        frame.Append(m_content);
        return;
    }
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

bool RetainedLayer::Refresh(IRenderBackend& backend, std::uint64_t textureRevision, bool pictureBelowChanged)
{
    if (m_texture == kNoTexture || &backend != m_backend)
        return false;
    // Only moved or recoloured geometry can be drawn again in part; anything else, all over.
    const std::int64_t picture = static_cast<std::int64_t>(m_width) * m_height;
    const bool inPart = !pictureBelowChanged && textureRevision == m_textureRevision &&
                        m_damage.Compare(m_drawn, m_content, picture / 8);
    const bool changed = !inPart || m_damage.Area() > 0;
    // Drawing an eighth of the picture again, with the copy, costs about what drawing it all
    // straight into the frame does; where any region costs a pass, any change is much.
    const bool much = !inPart || m_damage.Area() * 8 > picture ||
                      (m_damage.Area() > 0 && !backend.RedrawsRegionsCheaply());
    m_changes = much ? m_changes + 1 : 0;
    m_settled = much ? 0 : m_settled + 1;
    if (changed)
        m_textureRevision = textureRevision;
    if (m_restless)
    {
        // Drawn straight this frame; once little has changed for a while, the next shows the
        // picture (drawn all again). Not sooner: content that pauses only now and then would be
        // drawn all again each time.
        m_restless = m_settled < kSettledFrames;
        m_pictureCurrent = m_pictureCurrent && !changed;
        KeepContent(changed);
        return false;
    }
    if (m_pictureCurrent && !changed)
        return false;
    if (m_pictureCurrent && !much)
    {
        backend.RenderInto(m_texture, m_content, m_damage.Regions());
        m_redrawnPixels += m_damage.Area();
    }
    else
    {
        backend.RenderInto(m_texture, m_content);
        m_redrawnPixels += picture;
    }
    m_pictureCurrent = true;
    ++m_redraws;
    m_restless = m_changes >= kRestlessFrames;
    KeepContent(changed);
    return true;
}

void RetainedLayer::KeepContent(bool changed)
{
    // Swapped, not copied: the content is made anew next frame, and all three lists keep their
    // storage.
    if (changed)
        std::swap(m_drawn, m_content);
}

void RetainedLayer::Release(Renderer& renderer)
{
    if (m_texture != kNoTexture && renderer.Backend() == m_backend && m_backend != nullptr)
        m_backend->DestroyTexture(m_texture);
    m_texture = kNoTexture;
    m_backend = nullptr;
    m_pictureCurrent = false;
    m_restless = false;
    m_changes = 0;
    m_settled = 0;
}
} // namespace Engine
