#pragma once
#include <cstdint>

#include "Platform/Engine/Rendering/RenderList.h"
#include "Platform/Engine/Rendering/RenderListDamage.h"

namespace Engine
{
class IRenderBackend;
class Renderer;

// Geometry that seldom changes, kept as a picture in a texture the size of the window: drawn
// again only when its geometry or the textures it may sample changed, and shown in each frame as
// one opaque copy. The picture starts from an opaque backdrop (or from everything the frame held
// below it), so it hides whatever lies under the rectangle it is shown in.
//
// Where only a little of it changed (a spinning enemy under a dialog) only that is drawn again.
// Content that changed over much of the picture in each of the last few frames (an animation, a
// scroll) is drawn straight into the frame instead, which costs less than drawing it twice, until
// it mostly stands still again.
class RetainedLayer
{
public:
    // Consecutive frames changed over much of the picture after which it is drawn straight into
    // the frame, and frames of little change after which it is kept again.
    static constexpr int kRestlessFrames = 3;
    static constexpr int kSettledFrames = 10;

    RetainedLayer() = default;
    RetainedLayer(const RetainedLayer&) = delete;
    RetainedLayer& operator=(const RetainedLayer&) = delete;
    ~RetainedLayer() = default; // the texture goes with Release(), while the renderer is known to live

    // The list to draw this frame's content into (window pixels, cleared to the backdrop), or
    // null when the backend cannot keep pictures: the content is drawn straight into the frame then.
    RenderList* Begin(Renderer& renderer, Color32 backdrop);
    // The same, the content starting as everything the frame holds so far (what lies under a
    // dialog); the frame goes on empty. Null (the frame untouched) when pictures cannot be kept.
    RenderList* BeginOver(Renderer& renderer, RenderList& frame);
    // Shows the content over these window pixels of the frame: the picture, or the content itself
    // while it keeps changing.
    void End(RenderList& frame, const Rect& pixels);
    // Once the frame's textures are final: draws the picture again if anything in it changed,
    // a picture kept below it in this frame included (it may show a copy of it). True when the
    // picture was drawn again.
    bool Refresh(IRenderBackend& backend, std::uint64_t textureRevision, bool pictureBelowChanged);
    void Release(Renderer& renderer);

    // How many times the picture has been drawn, all of it or in part, and how many pixels in all.
    std::uint64_t Redraws() const { return m_redraws; }
    std::int64_t RedrawnPixels() const { return m_redrawnPixels; }
    // Whether the last frame showed the picture (not the content drawn straight, as it kept changing).
    bool ShownAsPicture() const { return m_shownAsPicture; }

private:
    bool Prepare(Renderer& renderer);
    // This frame's content becomes what the next is compared with.
    void KeepContent(bool changed);

    RenderList m_content;
    RenderList m_drawn; // the content of the last frame
    RenderListDamage m_damage;
    IRenderBackend* m_backend = nullptr; // that made the texture
    TextureHandle m_texture = kNoTexture;
    int m_width = 0;
    int m_height = 0;
    bool m_pictureCurrent = false; // the texture shows m_drawn
    bool m_unsupported = false;
    bool m_restless = false;
    bool m_over = false; // the content began as the frame under it
    bool m_shownAsPicture = false;
    int m_changes = 0; // consecutive frames changed over much of the picture
    int m_settled = 0; // consecutive frames changed over little of it
    std::uint64_t m_textureRevision = 0;
    std::uint64_t m_redraws = 0;
    std::int64_t m_redrawnPixels = 0;
};
} // namespace Engine
