#include "Platform/Engine/Rendering/TextLabel.h"

#include <cmath>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine
{
void TextLabel::OnEnable() { Application::Current().GetService<Renderer>().AddDrawable(*this); }

void TextLabel::OnDisable() { Application::Current().GetService<Renderer>().RemoveDrawable(*this); }

void TextLabel::OnDestroy() { m_block.ReleaseTexture(Application::Current().GetService<Renderer>()); }

float TextLabel::PixelSize(const Camera& camera) const
{
    return std::max(1.0f, std::round(m_characterSize * camera.PixelsPerUnit()));
}

Affine2D TextLabel::TextToWorld(const Camera& camera, Vector2 textSize) const
{
    // Text pixels run right and down; one pixel is 1 / pixels-per-unit world units.
    const float unit = 1.0f / camera.PixelsPerUnit();
    Affine2D textToLocal;
    textToLocal.a = unit;
    textToLocal.d = -unit;
    textToLocal.tx = -m_pivot.x * textSize.x * unit;
    textToLocal.ty = (1.0f - m_pivot.y) * textSize.y * unit;
    return GetTransform().LocalToWorld() * textToLocal;
}

void TextLabel::Draw(DrawContext& context)
{
    if (!context.camera || m_block.GetColor().a <= 0.0f)
        return;
    m_block.SetFontSize(PixelSize(*context.camera));
    const TextureHandle texture = m_block.GetTexture(context.renderer);
    if (texture == kNoTexture)
        return;
    const Vector2 size{static_cast<float>(m_block.TextureWidth()), static_cast<float>(m_block.TextureHeight())};
    const Affine2D toScreen = context.camera->WorldToScreenMatrix() * TextToWorld(*context.camera, size);
    context.list.AddTexturedQuad(texture,
                                 {toScreen.Apply({0, 0}), toScreen.Apply({size.x, 0}), toScreen.Apply(size),
                                  toScreen.Apply({0, size.y})},
                                 Color32{255, 255, 255, Color32::From(m_block.GetColor()).a});
}

const std::string* TextLabel::LinkAt(Vector2 screenPosition, const Camera& camera)
{
    ITextRenderer* font = Application::Current().GetService<Renderer>().TextRenderer();
    if (!font)
        return nullptr;
    m_block.SetFontSize(PixelSize(camera));
    const Vector2 layout = m_block.GetLayout(*font).Size();
    const Vector2 size{std::ceil(layout.x), std::ceil(layout.y)}; // as the texture is sized
    const Vector3 world = camera.ScreenToWorldPoint(screenPosition);
    const Vector2 textPoint = TextToWorld(camera, size).Inverse().Apply(world.XY());
    return m_block.LinkAt(*font, textPoint);
}
} // namespace Engine
