/*
 * Moves its object to the tapped point, or back to its starting place for a key, and emits a fixed
 * number of particles there.
 */
#include "Scenes/TestCard/TapBurst.h"

#include "Platform/Engine/Input.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Transform.h"

namespace Zarnith
{
void TapBurst::Start() { m_home = GetTransform().Position(); }

void TapBurst::BurstAt(Engine::Vector3 world)
{
    // The starting depth is kept, so a tap moves the burst only in x and y.
    GetTransform().SetPosition({world.x, world.y, m_home.z});
    m_system.Emit(m_count);
}

void TapBurst::Update()
{
    if (Engine::Input::GetPointerDown())
    {
        const Engine::Camera* camera = Engine::Camera::Main();
        BurstAt(camera ? camera->ScreenToWorldPoint(Engine::Input::PointerPosition()) : m_home);
    }
    else if (Engine::Input::AnyKeyDown() && !Engine::Input::GetBackDown())
        BurstAt(m_home);
}
} // namespace Zarnith
