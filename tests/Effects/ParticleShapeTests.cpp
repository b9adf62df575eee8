/*
 * Checks the velocities that ParticleCircle and ParticleSpiral compute for a given position, and
 * how ParticleCircle copes with more particles than its buffer holds. The velocity tests call the
 * components directly, while the buffer test lets frames steer real particles.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Effects/ParticleCircle.h"
#include "Effects/ParticleSpiral.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Scene.h"
#include "Support/FrameDriver.h"

using Moltrask::Zarnith::ParticleCircle;
using Moltrask::Zarnith::ParticleSpiral;

namespace
{
class ParticleShapes : public ::testing::Test
{
protected:
    // One frame runs first, so that a frame time exists before a test calls Velocity directly.
    ParticleShapes() { driver.Frame(); }

    TestSupport::FrameDriver driver{0.02};
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Menu");
    Engine::GameObject& object = scene.CreateObject("Ring");
};
} // namespace

TEST_F(ParticleShapes, RingParticleHeadsForTheRingAFrameFurtherOn)
{
    auto& ring = object.AddComponent<ParticleCircle>();
    const Engine::Vector3 v = ring.Velocity({0.7f, 0.0f, 0.0f});
    // The velocity is the step to the point 7.2 degrees further round, a fiftieth of a turn for a
    // 0.02 second frame. At radius 0.7 the y part is 0.7 * sin(7.2°) = 0.0877.
    EXPECT_NEAR(v.x, 0.7f * std::cos(7.2f * 3.14159265f / 180.0f) - 0.7f, 1e-4f);
    EXPECT_NEAR(v.y, 0.0877f, 1e-4f);
    EXPECT_FLOAT_EQ(v.z, 0.0f);
}

TEST_F(ParticleShapes, SpiralPullFadesToNothingAtTheRadiusAndStaysFiniteInside)
{
    auto& spiral = object.AddComponent<ParticleSpiral>();
    spiral.SetCentripetalSpeed(2.0f);
    spiral.SetTangentialSpeed(1.0f);
    struct Case
    {
        Engine::Vector3 position;
        Engine::Vector3 expected;
    };
    const Case cases[] = {
        {{4.0f, 0.0f, 0.0f}, {-2.0f, -1.0f, 0.0f}}, // full pull at MaxDistance, sideways clockwise
        {{0.0f, 0.7f, 0.0f}, {1.0f, 0.0f, 0.0f}},   // at the radius: sideways only
        {{0.0f, -0.3f, 0.0f}, {-1.0f, 0.0f, 0.0f}}, // inside: sideways only
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},   // the centre has no direction
    };
    for (const Case& c : cases)
    {
        const Engine::Vector3 v = spiral.Velocity(c.position);
        // Dividing by the zero distance at the centre would give NaN, which fails these
        // comparisons too.
        EXPECT_NEAR(v.x, c.expected.x, 1e-5f) << c.position.x << "," << c.position.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-5f) << c.position.x << "," << c.position.y;
        EXPECT_TRUE(std::isfinite(v.z));
    }
}

TEST_F(ParticleShapes, BufferKeepsItsFirstLengthAndWarnsWhenOutgrown)
{
    object.SetActive(false);
    auto& particles = object.AddComponent<Engine::ParticleSystem>(4);
    // The long lifetime keeps the first four particles alive, so they still count when two more
    // are emitted.
    particles.Settings().startLifetime = Engine::FloatRange(100.0f);
    auto& ring = object.AddComponent<ParticleCircle>();
    ring.SetParticleSystem(particles);
    object.SetActive(true);
    particles.Emit(4);
    Engine::LogCapture log;
    driver.Frame();
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
    for (const Engine::Particle& p : particles.Particles())
        EXPECT_GT(std::hypot(p.velocity.x, p.velocity.y), 0.0f); // steered

    // Raising the limit and enabling again does not resize the buffer: it stays at 4, and 4 + 2 =
    // 6 live particles bring the warning.
    particles.SetMaxParticles(8);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(ring.BufferLength(), 4);
    particles.Emit(2);
    driver.Frame();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "More than 4 particles needed"));
}
