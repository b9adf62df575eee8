/*
 * Checks that ParticleRenderer turns the particles of the ParticleSystem on its object into the
 * right geometry, order and pixels. The fixture tests place motionless particles, run a frame and
 * read the vertices from the Renderer's last list; the final test goes through the SDL backend and
 * reads back an image. Particles are drawn by copying the sprite's mesh once per visible particle,
 * which is why vertex positions can be found by counting in multiples of the mesh size. The
 * expected boxes are in pixels with y running down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/ParticleRenderer.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Sdl/SdlPlatform.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
// A square one unit across, so a particle's size is its side.
std::shared_ptr<const Sprite> UnitSquare(const Color& color = Color::White())
{
    SpriteShape shape;
    shape.kind = ShapeKind::RoundedRect;
    shape.size = {1, 1};
    shape.color = color;
    return std::make_shared<Sprite>(std::vector<SpriteShape>{shape});
}

// Current and start values are set alike, so ageing that starts from the start values changes
// nothing, and 100 s of lifetime keeps the particle from dying during a test.
Particle Still(Vector3 position, float size, const Color& color, float rotation = 0.0f)
{
    Particle particle;
    particle.position = position;
    particle.size = particle.startSize = size;
    particle.color = particle.startColor = color;
    particle.rotation = rotation;
    particle.startLifetime = particle.remainingLifetime = 100.0f;
    return particle;
}

struct Box
{
    float minX, minY, maxX, maxY;
};

// Screen 100 x 200 px, camera 10 px a unit: world (0, 0) is pixel (50, 100).
class ParticleRendererTest : public ::testing::Test
{
protected:
    ParticleRendererTest()
    {
        m_driver.App().SetScreenSize(100, 200);
        // Half-height 10 makes the view 20 units high, so 200 px give 10 px a unit, and world (x,
        // y) lands at pixel (50 + 10x, 100 - 10y).
        m_scene.CreateObject("Camera").AddComponent<Camera>().SetOrthographicSize(10.0f);
    }
    // A system that holds exactly these particles still.
    ParticleSystem& AddFrozen(GameObject& object, std::initializer_list<Particle> particles,
                              SimulationSpace space = SimulationSpace::World)
    {
        auto& system = object.AddComponent<ParticleSystem>(64);
        system.Settings().space = space;
        // The object is already active, so the system may be playing. Stopping and clearing comes
        // first, then the particles go in, and the pause keeps the next frames from ageing or
        // moving them.
        system.Stop(true, true);
        const std::vector<Particle> list(particles);
        system.SetParticles(list);
        system.Pause();
        return system;
    }
    const RenderList& Render()
    {
        m_driver.Frame();
        // The reference is to a list that later frames refill, so a caller that keeps it sees the
        // newest frame after another Render().
        return m_driver.App().GetService<Renderer>().LastList();
    }
    // Screen bounds of the drawn particle at that index, the renderer drawing last.
    Box Bounds(const ParticleRenderer& renderer, int index)
    {
        const auto& vertices = m_driver.App().GetService<Renderer>().LastList().Vertices();
        const std::size_t count = renderer.GetSprite()->GetMesh().vertices.size();
        // Counts back from the end of the list, which holds only while nothing is drawn after this
        // renderer. With two particles drawn, index 0 starts two meshes before the end and index 1
        // one mesh before. The index counts drawn particles, so skipped ones take no place.
        const std::size_t first = vertices.size() - count * static_cast<std::size_t>(renderer.DrawnCount() - index);
        // Starts inside out, so the first vertex replaces all four sides.
        Box box{1e9f, 1e9f, -1e9f, -1e9f};
        for (std::size_t i = first; i < first + count; ++i)
        {
            box.minX = std::min(box.minX, vertices[i].position.x);
            box.minY = std::min(box.minY, vertices[i].position.y);
            box.maxX = std::max(box.maxX, vertices[i].position.x);
            box.maxY = std::max(box.maxY, vertices[i].position.y);
        }
        return box;
    }
    static void ExpectBox(const Box& box, const Box& expected)
    {
        EXPECT_NEAR(box.minX, expected.minX, 0.05f);
        EXPECT_NEAR(box.minY, expected.minY, 0.05f);
        EXPECT_NEAR(box.maxX, expected.maxX, 0.05f);
        EXPECT_NEAR(box.maxY, expected.maxY, 0.05f);
    }

    TestSupport::FrameDriver m_driver;
    // Initialised from m_driver, so it must stay declared after it.
    Scene& m_scene = m_driver.App().GetSceneManager().CreateScene("Particles");
};
} // namespace

TEST_F(ParticleRendererTest, EachParticleGetsItsPositionSizeRotationAndColour)
{
    GameObject& object = m_scene.CreateObject("Sparks");
    AddFrozen(object, {Still({1, 2, 0}, 2.0f, Color(1, 0, 0)), Still({-2, -3, 0}, 1.0f, Color(0, 0, 1, 0.5f), 45.0f),
                       Still({0, 0, 0}, 1.0f, Color(0, 1, 0, 0.0f))}); // fully transparent: skipped
    auto& renderer = object.AddComponent<ParticleRenderer>(UnitSquare());
    const RenderList& list = Render();

    ASSERT_EQ(renderer.DrawnCount(), 2);
    const std::size_t perParticle = renderer.GetSprite()->GetMesh().vertices.size();
    const std::size_t first = list.Vertices().size() - 2 * perParticle;
    // World (1, 2) is pixel (60, 80), and the side of 2 units reaches 10 px each way.
    ExpectBox(Bounds(renderer, 0), {50, 70, 70, 90}); // 2 units wide round world (1, 2)
    EXPECT_EQ(list.Vertices()[first].color, (Color32{255, 0, 0, 255}));
    // A unit square turned 45 degrees spans its diagonal: 14.14 px round world (-2, -3).
    ExpectBox(Bounds(renderer, 1), {22.93f, 122.93f, 37.07f, 137.07f});
    // Half alpha is 127.5 of 255 and rounds up to 128.
    EXPECT_EQ(list.Vertices()[first + perParticle].color, (Color32{0, 0, 255, 128}));
}

TEST_F(ParticleRendererTest, LocalSystemsFollowTheirObjectAndWorldSystemsStayPut)
{
    // In the world case the object's transform has no say in place or size: (1, 0) is pixel (60,
    // 100) with 5 px each way. In the local case world (3, 2) is pixel (80, 80) with 10 px each
    // way.
    const struct
    {
        SimulationSpace space;
        Box expected;
    } cases[] = {
        // Object at (3, 0) turned 90 degrees and scaled 2: local (1, 0) lands at world (3, 2), 2 units wide.
        {SimulationSpace::Local, {70, 70, 90, 90}},
        {SimulationSpace::World, {55, 95, 65, 105}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.space == SimulationSpace::Local ? "local" : "world");
        GameObject& object = m_scene.CreateObject("Sparks");
        object.GetTransform().SetPosition({3, 0, 0});
        object.GetTransform().SetLocalEulerZ(90.0f);
        object.GetTransform().SetLocalScale({2, 2, 1});
        AddFrozen(object, {Still({1, 0, 0}, 1.0f, Color::White())}, c.space);
        auto& renderer = object.AddComponent<ParticleRenderer>(UnitSquare());
        Render();
        ASSERT_EQ(renderer.DrawnCount(), 1);
        ExpectBox(Bounds(renderer, 0), c.expected);
        // Takes this object out of the next round, where Bounds needs the new renderer to be the
        // last one drawing.
        object.SetActive(false);
    }
}

TEST_F(ParticleRendererTest, SortsWithSpritesByTheSystemsOrder)
{
    GameObject& sprite = m_scene.CreateObject("Sprite");
    sprite.AddComponent<SpriteRenderer>(UnitSquare(Color(0, 1, 0))).SetSortingOrder(1);
    GameObject& object = m_scene.CreateObject("Sparks");
    ParticleSystem& system = AddFrozen(object, {Still({0, 0, 0}, 1.0f, Color(1, 0, 0))});
    object.AddComponent<ParticleRenderer>(UnitSquare());

    // Index of the first vertex in that colour, or the vertex count when there is none. A lower
    // index is drawn earlier and so lies underneath.
    const auto firstOf = [](const RenderList& list, Color32 color)
    {
        const auto& vertices = list.Vertices();
        return std::find_if(vertices.begin(), vertices.end(), [color](const RenderVertex& v) { return v.color == color; }) -
               vertices.begin();
    };
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255};
    system.SetSortingOrder(0); // under the sprite though registered after it
    const RenderList& list = Render();
    EXPECT_LT(firstOf(list, red), firstOf(list, green));
    system.SetSortingOrder(2);
    Render();
    EXPECT_GT(firstOf(list, red), firstOf(list, green));
    // A missing red would give the vertex count and pass the check above, so this makes sure that
    // the particle was drawn at all.
    EXPECT_LT(firstOf(list, red), static_cast<std::ptrdiff_t>(list.Vertices().size()));
}

TEST_F(ParticleRendererTest, WithoutASystemItSaysSoOnceAndDrawsNothing)
{
    LogCapture log;
    GameObject& object = m_scene.CreateObject("Lonely");
    auto& renderer = object.AddComponent<ParticleRenderer>();
    Render();
    // The second frame shows that the error is reported once and not again for each frame.
    Render();
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "ParticleRenderer on Lonely has no ParticleSystem to draw"));
    EXPECT_EQ(renderer.DrawnCount(), 0);

    // A system added afterwards is picked up.
    AddFrozen(object, {Still({0, 0, 0}, 1.0f, Color::White())});
    Render();
    EXPECT_EQ(renderer.DrawnCount(), 1);
}

TEST_F(ParticleRendererTest, EmittingAndDrawingDoNotAllocateOnceWarm)
{
    // Two fountains whose counts swing: the second draws after a varying amount of geometry.
    const auto addFountain = [this](const char* name, float rate, int order) -> ParticleSystem&
    {
        GameObject& object = m_scene.CreateObject(name);
        auto& system = object.AddComponent<ParticleSystem>(300);
        system.Settings().rateOverTime = rate;
        system.Settings().startLifetime = {0.3f, 1.2f};
        system.Settings().startSize = {0.1f, 0.4f};
        system.Settings().colorOverLifetime = true;
        system.Settings().colorAtDeath = Color(1, 1, 1, 0);
        system.Settings().bursts = {{0.5f, 80}};
        system.Settings().duration = 1.0f;
        system.SetSortingOrder(order);
        object.AddComponent<ParticleRenderer>(); // the default dot
        return system;
    };
    addFountain("Before", 40.0f, 0);
    ParticleSystem& system = addFountain("After", 120.0f, 1);
    const ParticleRenderer& renderer = *system.GetGameObject().GetComponent<ParticleRenderer>();
    // The buffers may grow during this time. It covers the full 1 s cycle, so they have already
    // met a burst of 80 from each fountain when counting starts.
    m_driver.RunFor(1.1); // warm: one cycle, its burst included

    TestSupport::AllocationScope scope;
    // Both start outside what a capacity of 300 can reach, so the first frame sets them.
    int least = 1000, most = 0;
    for (int frame = 0; frame < 150; ++frame)
    {
        m_driver.Frame();
        least = std::min(least, renderer.DrawnCount());
        most = std::max(most, renderer.DrawnCount());
        if (frame == 100)
            system.Emit(50);
    }
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_LT(least, most); // the count swung while the list kept its storage
    // 120 a second living 0.75 s on average is about 90 particles, so more than 100 shows that a
    // burst or the extra Emit fell within the measured frames.
    EXPECT_GT(most, 100);
}

// The real backend on SDL's offscreen driver: 200 x 400 px, 20 px a unit.
TEST(ParticleRendererScreenshotTest, ParticlesOfAKnownColourReachThePixels)
{
    // The final 0 keeps a driver already chosen in the environment. This has to run before
    // SdlPlatform starts the video system.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    TestSupport::FrameDriver driver;
    SdlVideoOptions options;
    options.width = 200;
    options.height = 400;
    options.offscreen = true;
    options.vsync = false;
    // Declared after driver, so it is destroyed before the application it was built on.
    SdlPlatform platform(driver.App(), options);
    Scene& scene = driver.App().GetSceneManager().CreateScene("Shot");
    auto& camera = scene.CreateObject("Camera").AddComponent<Camera>();
    camera.SetOrthographicSize(10.0f);
    camera.SetBackgroundColor(Color::Black());

    GameObject& object = scene.CreateObject("Sparks");
    auto& system = object.AddComponent<ParticleSystem>(16);
    // The same order as in AddFrozen: clear, fill, pause. The space stays at its default, local,
    // and the object stands at the origin, so the positions are world positions too.
    system.Stop(true, true);
    const std::vector<Particle> particles = {Still({-2, 5, 0}, 2.0f, Color(1, 0, 0)), Still({3, -4, 0}, 1.0f, Color(0, 1, 1))};
    system.SetParticles(particles);
    system.Pause();
    auto& renderer = object.AddComponent<ParticleRenderer>();

    driver.Frame();
    Image shot;
    // Read before Present, because SDL does not guarantee the content of the back buffer
    // afterwards.
    ASSERT_TRUE(platform.Backend().ReadPixels(shot));
    platform.Backend().Present();
    EXPECT_EQ(renderer.DrawnCount(), 2);
    // Allows 2 steps of 255 per colour channel for rounding in the renderer; alpha is not
    // compared.
    const auto expect = [&shot](int x, int y, Color32 want)
    {
        const Color32 got = shot.At(x, y);
        EXPECT_TRUE(std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 && std::abs(got.b - want.b) <= 2)
            << "at " << x << "," << y << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    };
    // World (-2, 5) is pixel (100 - 2 * 20, 200 - 5 * 20), and size 2 gives a radius of 20 px. So
    // 17 px to the right is still red and 25 px below is background.
    expect(60, 100, {255, 0, 0, 255});   // the centre of the red dot, 40 px across
    expect(60 + 17, 100, {255, 0, 0, 255});
    expect(60 + 14, 100 - 14, {0, 0, 0, 255}); // a square's corner, outside the round dot
    expect(60, 100 + 25, {0, 0, 0, 255});
    // World (3, -4) is pixel (100 + 3 * 20, 200 + 4 * 20).
    expect(160, 280, {0, 255, 255, 255}); // the cyan one
    expect(100, 200, {0, 0, 0, 255});
}
