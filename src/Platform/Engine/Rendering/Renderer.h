#pragma once
#include <cstdint>
#include <vector>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Rendering/GlyphAtlas.h"
#include "Platform/Engine/Rendering/IDrawable.h"
#include "Platform/Engine/Rendering/IRenderBackend.h"
#include "Platform/Engine/Rendering/RenderList.h"

namespace Engine
{
class Camera;
class ITextRenderer;
class RetainedLayer;

// Draws the frame at FrameStage::Draw: every camera (by depth) clears its viewport and draws the
// world drawables, then the screen-space drawables go on top; the list goes to the backend.
// Without a backend the list is still built (tests read it) but nothing is shown.
class Renderer final : public ApplicationService, public IFrameListener
{
public:
    explicit Renderer(Application& application);
    ~Renderer() override;

    void SetBackend(IRenderBackend* backend);
    IRenderBackend* Backend() const { return m_backend; }
    void SetTextRenderer(ITextRenderer* text) { m_text = text; }
    ITextRenderer* TextRenderer() const { return m_text; }
    // The glyphs of every text, in one texture.
    GlyphAtlas& Glyphs() { return m_glyphs; }

    // The colour of the window outside every camera's viewport.
    Color BarColor() const { return m_barColor; }
    void SetBarColor(const Color& color) { m_barColor = color; }

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    Camera* MainCamera() const { return m_cameras.empty() ? nullptr : m_cameras.front(); }

    void AddDrawable(IDrawable& drawable);
    void RemoveDrawable(IDrawable& drawable);

    // Textures through the backend; kNoTexture without one.
    TextureHandle CreateTexture(const Image& image);
    void DestroyTexture(TextureHandle texture);

    // A layer drawn into in this frame: its picture is brought up to date before the frame is
    // rendered.
    void Retain(RetainedLayer& layer) { m_layers.push_back(&layer); }

    // Simulations that nobody watches turn the Draw stage off; Render() still works when called.
    bool DrawsEachFrame() const { return m_drawsEachFrame; }
    void SetDrawsEachFrame(bool draws) { m_drawsEachFrame = draws; }

    // Builds this frame's list and hands it to the backend.
    void Render();
    const RenderList& LastList() const { return m_list; }

    void OnFrameStage(FrameStage stage) override;

private:
    struct Entry
    {
        IDrawable* drawable;
        std::uint64_t serial;
    };
    void DrawSorted(DrawContext& context, bool screenSpace);

    Application& m_application;
    IRenderBackend* m_backend = nullptr;
    ITextRenderer* m_text = nullptr;
    GlyphAtlas m_glyphs;
    Color m_barColor = Color::Black();
    std::vector<Camera*> m_cameras;
    std::vector<Camera*> m_sortedCameras;
    std::vector<Entry> m_drawables;
    std::vector<Entry> m_sorted;
    std::uint64_t m_nextSerial = 0;
    RenderList m_list;
    std::vector<RetainedLayer*> m_layers;
    // Grows whenever a texture's pixels may have changed: retained pictures that sample
    // textures are drawn again then.
    std::uint64_t m_textureRevision = 0;
    bool m_drawsEachFrame = true;
};
} // namespace Engine
