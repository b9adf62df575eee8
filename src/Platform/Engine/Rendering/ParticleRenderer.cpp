#include "Platform/Engine/Rendering/ParticleRenderer.h"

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
    // Room for a full system up front: the list then stops growing once warm, however the
    // particle count swings from frame to frame.
    const auto capacity = static_cast<std::size_t>(system->MaxParticles());
    context.list.Reserve(context.list.Vertices().size() + capacity * mesh.vertices.size(),
                         context.list.Indices().size() + capacity * mesh.indices.size(),
                         context.list.Commands().size() + 1);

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
