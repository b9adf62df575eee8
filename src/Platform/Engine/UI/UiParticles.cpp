/*
 * Draws each visible particle as one mesh, placed by its own position, rotation and size and then
 * by the object's transform and the canvas. The drawn count starts again at zero on every call, so
 * it stays zero when there is no system or no particle.
 */
#include "Platform/Engine/UI/UiParticles.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Rendering/ParticleRenderer.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/UI/Canvas.h"

namespace Engine
{
void UiParticles::Draw(GraphicDrawContext& context)
{
    m_drawnCount = 0;
    const ParticleSystem* system = GetGameObject().GetComponent<ParticleSystem>();
    if (system == nullptr || system->ParticleCount() == 0)
        return;
    const Mesh& mesh = m_sprite ? m_sprite->GetMesh() : ParticleRenderer::DotMesh();
    RenderList& list = context.frame.list;
    // Sized by the system's maximum, not its current count, so the request does not vary as
    // particles come and go.
    ParticleRenderer::ReserveForFullSystem(list, mesh, system->MaxParticles());
    const Color tint = GetColor() * StateTint();
    const Affine2D toScreen = context.canvas.CanvasToScreenMatrix() * GetTransform().LocalToWorld();
    for (const Particle& particle : system->Particles())
    {
        Color color = particle.color * tint;
        color.a *= context.groupAlpha;
        if (particle.size <= 0.0f || color.a <= 0.0f)
            continue;
        // Only x and y are used; depth has no effect here.
        const Affine2D placement = Affine2D::Trs({particle.position.x, particle.position.y}, particle.rotation,
                                                 {particle.size, particle.size});
        list.AddMesh(mesh, toScreen * placement, Color32::From(color));
        ++m_drawnCount;
    }
}
} // namespace Engine
