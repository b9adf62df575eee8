/*
 * Builds one inactive object that draws a particle burst in the UI. The particle system only gives
 * birth to sparks and ages them; ParticleSpiral is set up to move them, and
 * ParticleSystemController ties them to the chosen clock. All three work on the same particle
 * system, so they sit on one object.
 */
#include "Scenes/Common/UnlockBurst.h"

#include "Effects/ParticleSpiral.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiParticles.h"
#include "Scenes/Common/ScreenLook.h"
#include "TimeManagement/ParticleSystemController.h"

namespace Zarnith
{
namespace
{
constexpr int kRealTimeIndex = 1; // "Moltrask.TimeManagement.RealTime" in TimeNames.json
constexpr float kLifetime = 1.6f;
} // namespace

Engine::GameObject& UnlockBurst::Build(Engine::Scene& scene, Engine::RectTransform& parent, std::string name,
                                       const Shape& shape)
{
    Engine::RectTransform& rect = Engine::UiFactory::CreateRect(scene, std::move(name), parent, {0, 0});
    Engine::GameObject& object = rect.GetGameObject();
    // Switched off before the components are added, so the burst isn't running while it is still
    // being set up.
    object.SetActive(false);
    auto& particles = object.AddComponent<Engine::ParticleSystem>(shape.maxParticles);
    Engine::ParticleSettings& settings = particles.Settings();
    settings.duration = shape.emitSeconds;
    settings.looping = shape.looping;
    settings.playOnAwake = false;
    settings.rateOverTime = shape.rate;
    settings.bursts = {{0.0f, shape.burstCount}};
    // Sparks live between 1.2 and 1.6 seconds, so they don't all go out together.
    settings.startLifetime = {kLifetime * 0.75f, kLifetime};
    // Sparks are born at rest: their motion is left to the spiral set up below.
    settings.startSpeed = 0.0f;
    settings.startSize = {12.0f, 26.0f};
    settings.startColor = {ScreenLook::kGold, ScreenLook::kText};
    settings.colorOverLifetime = true;
    // Transparent white: only the alpha is meant to change, so sparks fade out towards their
    // death.
    settings.colorAtDeath = Engine::Color(1, 1, 1, 0);
    settings.sizeOverLifetime = Engine::AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.0f);
    settings.shape = Engine::EmissionShape::Circle;
    settings.radius = shape.outerRadius;
    settings.radiusThickness = 0.15f;
    object.AddComponent<Engine::UiParticles>();

    auto& spiral = object.AddComponent<Moltrask::Zarnith::ParticleSpiral>();
    spiral.SetParticleSystem(particles);
    spiral.SetMaxDistance(shape.outerRadius);
    spiral.SetRadius(shape.innerRadius);
    // Fast enough to reach the inner ring within a spark's life, then circle it.
    spiral.SetCentripetalSpeed((shape.outerRadius - shape.innerRadius) * 1.6f);
    // With the default radii the pull above is 260 * 1.6 = 416, which covers the 260 units in
    // about 0.63 seconds, well inside the shortest life. The sideways speed is 180 * 1.8 = 324.
    spiral.SetTangentialSpeed(shape.innerRadius * 1.8f);
    auto& clock = object.AddComponent<Moltrask::TimeManagement::ParticleSystemController>();
    clock.SetParticles(particles);
    clock.SetTargetTime(kRealTimeIndex);
    return object;
}
} // namespace Zarnith
