/*
 * Steps a particle system by hand with the target clock's frame time.
 */
#include "TimeManagement/ParticleSystemController.h"

#include <limits>

#include "Platform/Engine/Particles/ParticleSystem.h"

namespace Moltrask::TimeManagement
{
void ParticleSystemController::OnEnable()
{
    if (m_particles == nullptr)
        return;
    // Started and then paused, so that the steps in Update are what move it.
    m_particles->Play(true);
    m_particles->Pause(true);
}

void ParticleSystemController::OnDisable()
{
    if (m_particles != nullptr)
        m_particles->Stop(true);
}

void ParticleSystemController::Update()
{
    const float deltaTime = TargetTime().DeltaTime();
    // Zero and negative frame times fall below the smallest normal float and are skipped.
    if (m_particles == nullptr || deltaTime < std::numeric_limits<float>::min())
        return;
    m_particles->Simulate(deltaTime, true, false);
}
} // namespace Moltrask::TimeManagement
