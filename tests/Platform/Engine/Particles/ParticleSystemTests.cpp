/*
 * Steps particle systems through known amounts of time and checks how many particles live and what
 * their fields hold. A test configures a system while its object is inactive, then wakes it and
 * lets the driver run frames, drives it by hand with Emit and Simulate, or does both. The expected
 * counts are plain arithmetic: rate times time, plus bursts, minus deaths, capped by capacity.
 * Settings have to be in place before the wake, since activating the object starts play.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Scene.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
class ParticleTest : public ::testing::Test
{
protected:
    ParticleSystem& Make(const char* name, int max = 100, Transform* parent = nullptr)
    {
        GameObject& object = scene.CreateObject(name, parent);
        object.SetActive(false); // configure before it wakes and plays
        auto& system = object.AddComponent<ParticleSystem>(max);
        // A 100 s lifetime outlasts the time simulated here, so no particle dies of age unless a
        // test shortens it. The zero rate leaves bursts and Emit as the sources until a test sets
        // one.
        system.Settings().startLifetime = 100.0f;
        system.Settings().rateOverTime = 0.0f;
        return system;
    }
    static void Wake(ParticleSystem& system) { system.GetGameObject().SetActive(true); }

    // 0.125 is exact in binary, so frame times add up without rounding: four frames make exactly
    // 0.5 s and eight exactly 1.0 s, which puts burst and cycle boundaries on a known frame.
    TestSupport::FrameDriver driver{0.125};
    // Initialised from driver, so it must stay declared after it.
    Scene& scene = driver.App().GetSceneManager().CreateScene("Particles");
};
} // namespace

TEST_F(ParticleTest, RateAndBurstsAcrossLoopingCycles)
{
    ParticleSystem& rate = Make("Rate");
    // 8 a second over frames of 0.125 s is one particle a frame.
    rate.Settings().rateOverTime = 8.0f;
    ParticleSystem& bursts = Make("Bursts");
    bursts.Settings().duration = 1.0f;
    bursts.Settings().bursts = {{0.0f, 5}, {0.5f, 3}};
    Wake(rate);
    Wake(bursts);
    driver.Frame();
    EXPECT_EQ(rate.ParticleCount(), 1);
    EXPECT_EQ(bursts.ParticleCount(), 5);
    driver.Frames(3); // t = 0.5
    EXPECT_EQ(rate.ParticleCount(), 4);
    EXPECT_EQ(bursts.ParticleCount(), 8);
    driver.Frames(4); // t = 1.0: the cycle ends
    // The next cycle's burst at 0.0 is not due in the frame that lands on the cycle's end but in
    // the one after it: 8 stays 8 here, then 8 + 5 = 13.
    EXPECT_EQ(bursts.ParticleCount(), 8);
    driver.Frame(); // the second cycle's first burst
    EXPECT_EQ(bursts.ParticleCount(), 13);
    EXPECT_EQ(rate.ParticleCount(), 9);
}

TEST_F(ParticleTest, OneShotStopsEmittingAndDiesWithItsParticles)
{
    ParticleSystem& system = Make("Once");
    system.Settings().looping = false;
    system.Settings().duration = 0.5f;
    system.Settings().rateOverTime = 8.0f;
    system.Settings().startLifetime = 1.0f;
    Wake(system);
    // Four frames fill the 0.5 s duration, with births at 0.125, 0.25, 0.375 and 0.5 s. Emission
    // is over, yet the system counts as alive while those particles last.
    driver.Frames(4);
    EXPECT_EQ(system.ParticleCount(), 4);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsAlive());
    driver.Frames(5);
    EXPECT_EQ(system.ParticleCount(), 3); // the first, born at 0.125 s, died at 1.125 s
    // Now at 1.5 s, when the last particle, born at 0.5 s, reaches its 1 s lifetime.
    driver.Frames(3);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleTest, CapacityCapsEmissionWithoutAllocating)
{
    ParticleSystem& system = Make("Capped", 10);
    system.Settings().bursts = {{0.0f, 100}};
    system.Settings().rateOverTime = 1000.0f;
    // Opened after the setup, because creating the object and filling the burst list may allocate.
    // Waking, running frames and restarting through Simulate are what must not.
    TestSupport::AllocationScope scope;
    Wake(system);
    driver.Frames(5);
    system.Simulate(3.0f, true, true);
    EXPECT_EQ(system.ParticleCount(), 10);
    EXPECT_EQ(scope.Count(), 0u);
}

TEST_F(ParticleTest, ColourAndSizeOverLifetime)
{
    ParticleSystem& system = Make("Ageing");
    system.Settings().startLifetime = 1.0f;
    system.Settings().startSize = 2.0f;
    system.Settings().startColor = Color(1, 0, 0, 1);
    system.Settings().colorOverLifetime = true;
    system.Settings().colorAtDeath = Color(1, 1, 1, 0);
    system.Settings().sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    system.Emit(1);
    system.Simulate(0.5f, false, false);
    ASSERT_EQ(system.ParticleCount(), 1);
    const Particle& particle = system.Particles()[0];
    EXPECT_NEAR(particle.color.a, 0.5f, 1e-5f);
    // The ageing colour multiplies the start colour instead of replacing it. Halfway the factor is
    // (1, 1, 1, 0.5), so green stays 0 * 1 = 0, where a blend from red to white would give 0.5.
    EXPECT_NEAR(particle.color.g, 0.0f, 1e-5f);
    // Start size 2 times the curve's 0.5 at half the lifetime.
    EXPECT_NEAR(particle.size, 1.0f, 1e-5f);
}

TEST_F(ParticleTest, SimulateContinuesOrRestartsDeterministically)
{
    ParticleSystem& a = Make("A");
    ParticleSystem& b = Make("B");
    for (ParticleSystem* system : {&a, &b})
    {
        system->Settings().rateOverTime = 20.0f;
        system->Settings().startSpeed = FloatRange(1.0f, 3.0f);
    }
    a.Simulate(0.5f, true, true);
    b.Simulate(0.25f, true, true);
    // The last argument, false, continues from 0.25 s: 5 particles and 5 more equal the 10 that a
    // emits in one step of 0.5 s.
    b.Simulate(0.25f, true, false);
    ASSERT_EQ(a.ParticleCount(), 10);
    ASSERT_EQ(b.ParticleCount(), 10);
    EXPECT_TRUE(a.IsPaused());
    // The same seed gives the same particles; only their ages differ by when they were born.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);

    // The same single step as a took, so births and ages match and the positions can be compared
    // exactly. Without the rewind b would hold 20 particles.
    b.Simulate(0.5f, true, true); // rewinds
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.Particles()[i].position, b.Particles()[i].position);
    driver.Frames(3); // paused: the frame loop leaves it alone
    EXPECT_EQ(b.ParticleCount(), 10);
}

TEST_F(ParticleTest, EmissionShapes)
{
    ParticleSystem& ring = Make("Ring");
    ring.Settings().shape = EmissionShape::Circle;
    ring.Settings().radius = 0.7f;
    // Zero thickness puts the particles on the rim, so the distance to the centre equals the
    // radius; the dot product of 1 below means they fly straight outwards.
    ring.Settings().radiusThickness = 0.0f;
    ParticleSystem& cone = Make("Cone");
    cone.Settings().shape = EmissionShape::Cone;
    cone.Settings().coneAngle = 30.0f;
    cone.Settings().radius = 0.0f;
    ring.Emit(50);
    cone.Emit(50);
    for (const Particle& p : ring.Particles())
    {
        EXPECT_NEAR(p.position.XY().Magnitude(), 0.7f, 1e-4f);
        EXPECT_NEAR(Vector2::Dot(p.position.XY().Normalized(), p.velocity.XY().Normalized()), 1.0f, 1e-4f);
    }
    float widest = 0.0f;
    for (const Particle& p : cone.Particles())
    {
        // Signed angle from +y, counter-clockwise positive. The cone angle is the full opening, so
        // 30 degrees allows 15 to either side.
        const float fromUp = std::atan2(-p.velocity.x, p.velocity.y) * Mathf::kRad2Deg;
        EXPECT_LE(std::fabs(fromUp), 15.0f + 1e-3f);
        widest = std::max(widest, std::fabs(fromUp));
    }
    EXPECT_GT(widest, 10.0f); // it does spread
}

TEST_F(ParticleTest, LocalParticlesFollowTheObjectWorldOnesStay)
{
    ParticleSystem& local = Make("Local");
    ParticleSystem& world = Make("World");
    world.Settings().space = SimulationSpace::World;
    for (ParticleSystem* system : {&local, &world})
    {
        system->Settings().startSpeed = 0.0f;
        system->GetTransform().SetPosition({5, 0, 0});
        system->Emit(1);
        // Moved after emitting: a local particle is stored relative to the object and shifts with
        // it, a world one keeps the place where it was born.
        system->GetTransform().SetPosition({10, 0, 0});
    }
    EXPECT_EQ(local.WorldPosition(local.Particles()[0]), Vector3(10, 0, 0));
    EXPECT_EQ(world.WorldPosition(world.Particles()[0]), Vector3(5, 0, 0));
}

TEST_F(ParticleTest, ControlReachesChildren)
{
    ParticleSystem& parent = Make("Parent");
    ParticleSystem& child = Make("Child", 100, &parent.GetTransform());
    for (ParticleSystem* system : {&parent, &child})
        system->Settings().rateOverTime = 8.0f;
    Wake(child);
    Wake(parent);
    driver.Frames(2);
    EXPECT_EQ(child.ParticleCount(), 2);
    parent.Pause();
    driver.Frames(2);
    EXPECT_EQ(child.ParticleCount(), 2);
    // With false the parent resumes alone: it goes from 2 to 4 while the child stays paused at 2.
    parent.Play(false);
    driver.Frames(2);
    EXPECT_EQ(parent.ParticleCount(), 4);
    EXPECT_EQ(child.ParticleCount(), 2);
    parent.Stop(true, true);
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(child.IsAlive());
    EXPECT_FALSE(parent.IsAlive());
}

TEST_F(ParticleTest, ReadAndWriteLiveParticles)
{
    ParticleSystem& system = Make("Steered", 4);
    system.Emit(3);
    std::array<Particle, 8> buffer{};
    const int count = system.GetParticles(buffer);
    ASSERT_EQ(count, 3);
    buffer[0].velocity = {1, 0, 0};
    buffer[0].position = {0, 0, 0};
    buffer[1].remainingLifetime = 0.0f; // dies
    system.SetParticles(std::span<const Particle>(buffer.data(), 3));
    EXPECT_EQ(system.ParticleCount(), 2);
    system.Simulate(0.5f, false, false);
    EXPECT_EQ(system.Particles()[0].position, Vector3(0.5f, 0, 0));
    // The whole buffer goes in. Entry 1 is dead, and the untouched entries from 3 on count as
    // live, so entries 0, 2, 3 and 4 fill the capacity of 4.
    system.SetParticles(buffer); // more than it holds: the first four that live
    EXPECT_EQ(system.ParticleCount(), 4);
}

TEST_F(ParticleTest, UnscaledTimeIgnoresTheTimeScale)
{
    ParticleSystem& scaled = Make("Scaled");
    ParticleSystem& unscaled = Make("Unscaled");
    for (ParticleSystem* system : {&scaled, &unscaled})
        system->Settings().rateOverTime = 8.0f;
    unscaled.Settings().useUnscaledTime = true;
    Wake(scaled);
    Wake(unscaled);
    // Scaled frames now last 0 s and emit nothing, while unscaled ones still last 0.125 s and give
    // one particle each.
    driver.App().GetTime().SetTimeScale(0.0f);
    driver.Frames(4);
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 4);
}
