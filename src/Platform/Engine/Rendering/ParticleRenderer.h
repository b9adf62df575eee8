#pragma once
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Rendering/IDrawable.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Engine
{
class ParticleSystem;

// Draws the live particles of the ParticleSystem on its object, each as one small picture at the
// particle's position, z rotation and size, tinted by its colour. The picture is a sprite one unit
// across (a particle of size 1 is one world unit wide); without one, a round dot. Particles of a
// local-space system follow the object's transform, scale included; world-space ones stay put.
// It sorts with the other world drawables at its layer and the system's SortingOrder().
class ParticleRenderer : public Component, public IDrawable
{
public:
    ParticleRenderer() = default;
    explicit ParticleRenderer(std::shared_ptr<const Sprite> sprite) : m_sprite(std::move(sprite)) {}

    // Null draws the default round dot.
    const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }

    void SetSortingLayer(int layer) { m_sortingLayer = layer; }
    int SortingLayer() const override { return m_sortingLayer; }
    int SortingOrder() const override;

    // Particles drawn by the last frame (invisible ones are skipped).
    int DrawnCount() const { return m_drawnCount; }

    void Draw(DrawContext& context) override;

    // The default picture: a round dot one unit across.
    static const Mesh& DotMesh();
    // Room in the list for every particle of a full system, so drawing stops allocating once warm.
    static void ReserveForFullSystem(RenderList& list, const Mesh& mesh, int maxParticles);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const ParticleSystem* FindSystem();

    std::shared_ptr<const Sprite> m_sprite;
    int m_sortingLayer = 0;
    int m_drawnCount = 0;
    bool m_reportedMissingSystem = false;
};
} // namespace Engine
