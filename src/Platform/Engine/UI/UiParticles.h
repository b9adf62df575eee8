#pragma once
#include <memory>

#include "Platform/Engine/UI/Graphic.h"

namespace Engine
{
class ParticleSystem;
class Sprite;

// Draws the particles of the ParticleSystem on its object inside a canvas, in canvas units about
// the rectangle's pivot, so an effect can sit over a dialog. Each particle is the sprite scaled to
// its size (a particle of size 1 is one unit wide; without a sprite, a round dot), tinted by its
// colour and the graphic's. Never a pointer target.
class UiParticles final : public Graphic
{
public:
    UiParticles() { SetRaycastTarget(false); }
    explicit UiParticles(std::shared_ptr<const Sprite> sprite) : m_sprite(std::move(sprite)) { SetRaycastTarget(false); }

    int DrawnCount() const { return m_drawnCount; }
    void Draw(GraphicDrawContext& context) override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    int m_drawnCount = 0;
};
} // namespace Engine
