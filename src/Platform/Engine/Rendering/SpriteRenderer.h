/*
 * Holds what a sprite needs to be placed and tinted: a shared sprite, a colour, two sort keys and
 * two flips. The setters only store values; Draw and WorldBounds read them afresh on every call,
 * so a change needs no rebuild. Sprite geometry is never altered here, since flips and tint are
 * applied at draw time.
 */
#pragma once
#include <memory>

#include "Platform/Engine/ColorTarget.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Rendering/IDrawable.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Engine
{
// Draws a sprite at its object's world position, z rotation and scale, tinted by its colour.
class SpriteRenderer : public Component, public IDrawable, public IColorTarget
{
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : m_sprite(std::move(sprite)) {}

    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }

    Color GetColor() const override { return m_color; }
    void SetColor(const Color& color) override { m_color = color; }

    void SetSortingLayer(int layer) { m_sortingLayer = layer; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    int SortingLayer() const override { return m_sortingLayer; }
    int SortingOrder() const override { return m_sortingOrder; }

    bool FlipX() const { return m_flipX; }
    bool FlipY() const { return m_flipY; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    // The sprite's bounds in world space (axis-aligned around the placed corners).
    Rect WorldBounds() const;

    void Draw(DrawContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Affine2D LocalToWorld() const;

    // May be null: Draw then adds nothing and WorldBounds returns an empty rectangle. Being const
    // and shared, one sprite can serve several renderers.
    std::shared_ptr<const Sprite> m_sprite;
    Color m_color = Color::White();
    int m_sortingLayer = 0;
    int m_sortingOrder = 0;
    bool m_flipX = false;
    bool m_flipY = false;
};
} // namespace Engine
