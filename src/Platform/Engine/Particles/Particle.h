#pragma once
#include <cstdint>
#include <vector>

#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
// One live particle. Positions and velocities are in the system's simulation space.
struct Particle
{
    Vector3 position;
    Vector3 velocity; // units per second
    float rotation = 0.0f; // degrees about z
    float angularVelocity = 0.0f; // degrees per second
    float startSize = 1.0f;
    float size = 1.0f; // start size times the size over lifetime
    Color startColor = Color::White();
    Color color = Color::White(); // start colour times the colour over lifetime
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    std::uint32_t randomSeed = 0;

    // 0 when born, 1 when it dies.
    float NormalizedAge() const
    {
        return startLifetime > 0.0f ? Mathf::Clamp01(1.0f - remainingLifetime / startLifetime) : 1.0f;
    }
};

// A value drawn uniformly between two bounds for each new particle.
struct FloatRange
{
    float min = 0.0f;
    float max = 0.0f;
    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {} // NOLINT: a constant converts
    constexpr FloatRange(float low, float high) : min(low), max(high) {}
};

struct ColorRange
{
    Color min = Color::White();
    Color max = Color::White();
    constexpr ColorRange() = default;
    constexpr ColorRange(const Color& value) : min(value), max(value) {} // NOLINT: a constant converts
    constexpr ColorRange(const Color& low, const Color& high) : min(low), max(high) {}
};

struct ParticleBurst
{
    float time = 0.0f; // seconds into each cycle
    int count = 0;
};

enum class EmissionShape : int
{
    Point,  // in every direction from the centre
    Circle, // from a disc or ring of the radius, outwards
    Cone    // from a disc of the radius, within the cone angle around the local up axis
};

enum class SimulationSpace : int
{
    Local, // particles move with the object
    World  // particles stay where they were emitted
};

// How a particle system emits and ages its particles.
struct ParticleSettings
{
    float duration = 5.0f; // seconds per emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float rateOverTime = 10.0f; // particles per second
    std::vector<ParticleBurst> bursts;
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    FloatRange startRotation{0.0f};
    FloatRange angularVelocity{0.0f};
    ColorRange startColor{Color::White()};
    // Multiplies the start colour over the normalized age, when enabled.
    bool colorOverLifetime = false;
    Color colorAtBirth = Color::White();
    Color colorAtDeath = Color::White();
    // Multiplies the start size over the normalized age; an empty curve leaves it alone.
    AnimationCurve sizeOverLifetime;
    EmissionShape shape = EmissionShape::Point;
    float radius = 1.0f;
    // Of a circle: 0 emits from its edge only (a ring), 1 from the whole disc.
    float radiusThickness = 1.0f;
    float coneAngle = 25.0f; // degrees, full opening
    SimulationSpace space = SimulationSpace::Local;
    bool useUnscaledTime = false;
};
} // namespace Engine
