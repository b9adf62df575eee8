/*
 * Builds one render list per frame from the registered cameras and drawables and hands it to the
 * backend. Render sorts copies of both, draws the world drawables once per camera and the
 * screen-space ones once afterwards. Layers that call Retain during that drawing gather in
 * m_layers. Glyph upload and layer refresh come after all drawing but before the backend renders,
 * because the list samples their textures. Cameras and drawables are held as raw pointers, so they
 * must be removed before they die.
 */
#include "Platform/Engine/Rendering/Renderer.h"

#include <algorithm>

#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/RetainedLayer.h"

namespace Engine
{
Renderer::Renderer(Application& application) : m_application(application)
{
    m_application.AddListener(FrameStage::Draw, *this);
    m_list.Reserve(4096, 8192, 64);
    m_cameras.reserve(8);
    m_sortedCameras.reserve(8);
    m_drawables.reserve(256);
    m_sorted.reserve(256);
    m_layers.reserve(8);
}

Renderer::~Renderer() { m_application.RemoveListener(FrameStage::Draw, *this); }

void Renderer::SetBackend(IRenderBackend* backend)
{
    // The glyph texture goes back through the backend that held it, so this must run before the
    // pointer changes.
    if (backend != m_backend)
        m_glyphs.ReleaseTexture(m_backend);
    m_backend = backend;
    ++m_textureRevision;
}

void Renderer::AddCamera(Camera& camera)
{
    if (std::find(m_cameras.begin(), m_cameras.end(), &camera) == m_cameras.end())
        m_cameras.push_back(&camera);
}

void Renderer::RemoveCamera(Camera& camera) { std::erase(m_cameras, &camera); }

void Renderer::AddDrawable(IDrawable& drawable)
{
    for (const Entry& entry : m_drawables)
        if (entry.drawable == &drawable)
            return;
    // The serial keeps registration order for the sort in Render; a drawable removed and added
    // again gets a higher one.
    m_drawables.push_back({&drawable, m_nextSerial++});
}

void Renderer::RemoveDrawable(IDrawable& drawable)
{
    std::erase_if(m_drawables, [&](const Entry& entry) { return entry.drawable == &drawable; });
}

TextureHandle Renderer::CreateTexture(const Image& image)
{
    ++m_textureRevision; // a handle given back may come again with other pixels
    return m_backend && !image.IsEmpty() ? m_backend->CreateTexture(image) : kNoTexture;
}

void Renderer::DestroyTexture(TextureHandle texture)
{
    if (m_backend && texture != kNoTexture)
        m_backend->DestroyTexture(texture);
}

void Renderer::OnFrameStage(FrameStage stage)
{
    if (stage == FrameStage::Draw && m_drawsEachFrame)
        Render();
}

void Renderer::DrawSorted(DrawContext& context, bool screenSpace)
{
    for (const Entry& entry : m_sorted)
        if (entry.drawable->IsScreenSpace() == screenSpace)
            Application::Guard([&] { entry.drawable->Draw(context); }); // one broken drawable spoils no frame
}

void Renderer::Render()
{
    m_list.Reset(Color32::From(m_barColor));
    m_layers.clear();
    if (m_text)
        m_glyphs.Prepare(m_backend);

    // Copies, so a drawable may unregister while it draws; std::sort does not allocate.
    m_sorted.assign(m_drawables.begin(), m_drawables.end());
    // Layer decides first, then order, then serial: layer 0 with order 5 draws before layer 1 with
    // order 0. std::sort is not stable, so without the serial equal drawables could change places
    // between frames.
    std::sort(m_sorted.begin(), m_sorted.end(), [](const Entry& x, const Entry& y) {
        const int layerX = x.drawable->SortingLayer(), layerY = y.drawable->SortingLayer();
        if (layerX != layerY)
            return layerX < layerY;
        const int orderX = x.drawable->SortingOrder(), orderY = y.drawable->SortingOrder();
        if (orderX != orderY)
            return orderX < orderY;
        return x.serial < y.serial;
    });
    m_sortedCameras.assign(m_cameras.begin(), m_cameras.end());
    std::sort(m_sortedCameras.begin(), m_sortedCameras.end(),
              [](const Camera* x, const Camera* y) { return x->Depth() < y->Depth(); });

    const int width = m_application.ScreenWidth();
    const int height = m_application.ScreenHeight();
    for (const Camera* camera : m_sortedCameras)
    {
        const Rect pixels = camera->PixelRect();
        m_list.SetClip(ClipRect::FromRect(pixels));
        if (camera->ClearsBackground())
            m_list.AddRect(pixels, Color32::From(camera->BackgroundColor()));
        DrawContext context{m_list, *this, camera, width, height};
        DrawSorted(context, false);
    }
    // Lifts the last camera's clip, which would otherwise cut the overlay to that viewport.
    m_list.SetClip(ClipRect::None());
    DrawContext overlay{m_list, *this, nullptr, width, height};
    DrawSorted(overlay, true);

    if (m_backend)
    {
        // Must precede Refresh: the raised revision no longer matches the one a layer stored,
        // which makes it redraw in full.
        if (m_glyphs.Upload(m_backend)) // the glyphs this frame's texts met first
            ++m_textureRevision;
        // In the order they were drawn: a picture may hold a copy of one kept below it.
        bool pictureBelowChanged = false;
        // Refresh stands left of the || so that it still runs for every layer once the flag is
        // true.
        for (RetainedLayer* layer : m_layers)
            pictureBelowChanged =
                layer->Refresh(*m_backend, m_textureRevision, pictureBelowChanged) || pictureBelowChanged;
        m_backend->Render(m_list);
    }
}
} // namespace Engine
