#pragma once
#include "Platform/Engine/ColorTarget.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Rendering/IDrawable.h"
#include "Platform/Engine/Rendering/TextBlock.h"

namespace Engine
{
// A text placed in the world like a sprite: its glyphs are `CharacterSize` world units tall,
// its pivot (0..1 of its box, y up) sits at the object's position, and it turns and scales with it.
class TextLabel : public Component, public IDrawable, public IColorTarget
{
public:
    TextBlock& Block() { return m_block; }
    void SetText(std::string_view text) { m_block.SetText(text); }
    Color GetColor() const override { return m_block.GetColor(); }
    void SetColor(const Color& color) override { m_block.SetColor(color); }

    float CharacterSize() const { return m_characterSize; }
    void SetCharacterSize(float worldUnits) { m_characterSize = worldUnits; }
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot) { m_pivot = pivot; }
    void SetSortingLayer(int layer) { m_sortingLayer = layer; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    int SortingLayer() const override { return m_sortingLayer; }
    int SortingOrder() const override { return m_sortingOrder; }

    // The link under a screen position seen through the camera, or null.
    const std::string* LinkAt(Vector2 screenPosition, const Camera& camera);

    void Draw(DrawContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Pixel size of the glyphs for this camera, and the map from text pixels to world space.
    float PixelSize(const Camera& camera) const;
    Affine2D TextToWorld(const Camera& camera, Vector2 textSize) const;

    TextBlock m_block;
    float m_characterSize = 0.5f;
    Vector2 m_pivot{0.5f, 0.5f};
    int m_sortingLayer = 0;
    int m_sortingOrder = 0;
};
} // namespace Engine
