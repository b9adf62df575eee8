#include "Platform/Engine/Rendering/ParticleRenderer.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/ShapeTessellator.h"

namespace Engine
{
namespace
{
// Few enough edges for hundreds of particles, enough for a dot a few dozen pixels wide.
constexpr int kDotSegments = 20;
} // namespace

void ParticleRenderer::OnEnable() { Application::Current().GetService<Renderer>().AddDrawable(*this); }

void ParticleRenderer::OnDisable() { Application::Current().GetService<Renderer>().RemoveDrawable(*this); }

const Mesh& ParticleRenderer::DotMesh()
{
    static const Mesh s_dot = []
    {
        SpriteShape dot;
        dot.kind = ShapeKind::Circle;
        dot.radius = 0.5f;
        dot.segments = kDotSegments;
        Mesh mesh;
        ShapeTessellator::Append(dot, mesh);
        return mesh;
    }();
    return s_dot;
}

// Looked up each frame rather than kept, so a system added later, or removed, is never stale.
const ParticleSystem* ParticleRenderer::FindSystem()
{
    const ParticleSystem* system = GetGameObject().GetComponent<ParticleSystem>();
    if (!system && !m_reportedMissingSystem)
    {
        Debug::LogError("ParticleRenderer on {0} has no ParticleSystem to draw", GetGameObject().Name());
        m_reportedMissingSystem = true;
    }
    return system;
}

// Room for a full system past what is drawn so far, doubling when short: once warm the list stops
// growing, however this system's count, or that of the drawables before it, swings.
void ParticleRenderer::ReserveForFullSystem(RenderList& list, const Mesh& mesh, int maxParticles)
{
    const auto particles = static_cast<std::size_t>(maxParticles);
    const auto ahead = [](std::size_t used, std::size_t capacity, std::size_t more)
    { return used + more <= capacity ? capacity : std::max(used + more, 2 * capacity); };
    list.Reserve(ahead(list.Vertices().size(), list.Vertices().capacity(), particles * mesh.vertices.size()),
                 ahead(list.Indices().size(), list.Indices().capacity(), particles * mesh.indices.size()),
                 ahead(list.Commands().size(), list.Commands().capacity(), 1));
}

int ParticleRenderer::SortingOrder() const
{
    const ParticleSystem* system = GetGameObject().GetComponent<ParticleSystem>();
    return system ? system->SortingOrder() : 0;
}

void ParticleRenderer::Draw(DrawContext& context)
{
    m_drawnCount = 0;
    const ParticleSystem* system = FindSystem();
    if (!system || !context.camera || system->ParticleCount() == 0)
        return;
    const Mesh& mesh = m_sprite ? m_sprite->GetMesh() : DotMesh();
    ReserveForFullSystem(context.list, mesh, system->MaxParticles());

    const bool local = system->Settings().space == SimulationSpace::Local;
    const Affine2D worldToScreen = context.camera->WorldToScreenMatrix();
    const Affine2D simulationToScreen = local ? worldToScreen * GetTransform().LocalToWorld() : worldToScreen;
    for (const Particle& particle : system->Particles())
    {
        if (particle.size <= 0.0f || particle.color.a <= 0.0f)
            continue;
        const Affine2D placement = Affine2D::Trs({particle.position.x, particle.position.y}, particle.rotation,
                                                 {particle.size, particle.size});
        context.list.AddMesh(mesh, simulationToScreen * placement, Color32::From(particle.color));
        ++m_drawnCount;
    }
}
} // namespace Engine
