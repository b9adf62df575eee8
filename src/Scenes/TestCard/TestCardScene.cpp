/*
 * Builds a whole scene in code: camera first, then the field and turning shape, two particle
 * systems, corner markers, labels, sound and widgets. Register hands Build to the scene manager
 * under kName. The corner markers are placed from the camera's size, so the camera must be set up
 * before them. Components that work together get references to each other as they are created, and
 * the last step looks up the finished button by name to connect it to the sound. Sorting orders
 * set here put the shape at 1, tap sparks at 2 and labels at 10.
 */
#include "Scenes/TestCard/TestCardScene.h"

#include <memory>

#include "Common/CameraFitter.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Rendering/ParticleRenderer.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Rendering/TextLabel.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Scenes/TestCard/FrameRateLabel.h"
#include "Scenes/TestCard/QuarterTurner.h"
#include "Scenes/TestCard/QuitOnBackKey.h"
#include "Scenes/TestCard/TapBurst.h"
#include "Scenes/TestCard/TestCardSound.h"
#include "Scenes/TestCard/TestCardWidgets.h"

namespace Zarnith
{
namespace
{
// The eye-like shape: open towards top and bottom, so each quarter turn is plain to see.
constexpr const char* kTurnerSprite = R"({
    "Name": "TestCardTurner",
    "Shapes": [
        {"Shape": "Circle", "Radius": 2.2, "Color": "#1C2233"},
        {"Shape": "Ring", "Radius": 2.2, "Width": 0.25, "Color": "#E8ECF4"},
        {"Shape": "Arc", "Radius": 3.0, "Width": 0.45, "StartAngle": 50, "Sweep": 80, "Color": "#33D6FF"},
        {"Shape": "Arc", "Radius": 3.0, "Width": 0.45, "StartAngle": 230, "Sweep": 80, "Color": "#33D6FF"},
        {"Shape": "Star", "Tips": 4, "Radius": 1.2, "InnerRadius": 0.45, "Color": "#FF9F0A"},
        {"Shape": "Circle", "Radius": 0.35, "Offset": [0, 0.9], "Color": "#FF375F"}
    ]})";

// The first point is repeated at the end to close the outline, a square 8 units wide inside the 10
// visible units.
constexpr const char* kFrameSprite = R"({
    "Shapes": [{"Shape": "Line", "Width": 0.06, "Color": "#3A4154",
                "Points": [[-4, -4], [4, -4], [4, 4], [-4, 4], [-4, -4]]}]
})";

// The square is one world unit wide, which the marker margins in Build count on.
std::shared_ptr<const Engine::Sprite> Square(unsigned rgb)
{
    Engine::SpriteShape shape;
    shape.kind = Engine::ShapeKind::RoundedRect;
    shape.size = {1.0f, 1.0f};
    shape.cornerRadius = 0.15f;
    shape.color = Engine::Color::FromHex(rgb);
    return std::make_shared<Engine::Sprite>(std::vector<Engine::SpriteShape>{shape});
}

// A soft dot one unit across: a faint halo round a bright core.
std::shared_ptr<const Engine::Sprite> GlowDot()
{
    Engine::SpriteShape halo;
    halo.kind = Engine::ShapeKind::Circle;
    halo.radius = 0.5f;
    halo.segments = 16;
    halo.color = Engine::Color(1, 1, 1, 0.3f);
    // The core starts as a copy of the halo to take over its kind, then gets its own radius,
    // segments and colour.
    Engine::SpriteShape core = halo;
    core.radius = 0.26f;
    core.segments = 12;
    core.color = Engine::Color::White();
    return std::make_shared<Engine::Sprite>(std::vector<Engine::SpriteShape>{halo, core}, "GlowDot");
}

// The base both spark systems share: particles fade to transparent and shrink to a fifth of their
// size over their life. Rate, lifetime, speed and start colour are left for the caller to set.
Engine::ParticleSettings FadingSparks()
{
    Engine::ParticleSettings settings;
    settings.colorOverLifetime = true;
    settings.colorAtDeath = Engine::Color(1, 1, 1, 0);
    settings.sizeOverLifetime = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.2f);
    settings.shape = Engine::EmissionShape::Circle;
    return settings;
}

// Sparks drifting off the rim of the shape, under it; short-lived, so they keep clear of the
// widgets around it.
void AddSparkRing(Engine::Scene& scene, const std::shared_ptr<const Engine::Sprite>& dot)
{
    Engine::GameObject& object = scene.CreateObject("Spark ring");
    auto& system = object.AddComponent<Engine::ParticleSystem>(TestCardScene::kRingParticles);
    // The shared base is assigned into the system first and the reference then names the system's
    // own settings, so the lines below edit them in place. Assigning the base later would wipe
    // them out.
    Engine::ParticleSettings& settings = system.Settings() = FadingSparks();
    // At 90 sparks a second and at most 1.3 s of life, about 117 are alive at once, which fits the
    // 160 of kRingParticles.
    settings.rateOverTime = 90.0f;
    settings.startLifetime = {0.7f, 1.3f};
    settings.startSpeed = {0.2f, 0.7f};
    settings.startSize = {0.2f, 0.45f};
    settings.startColor = {Engine::Color::FromHex(0x33D6FF), Engine::Color::FromHex(0xC8F4FF)};
    // Just outside the turner's ring, whose radius is 2.2, so the sparks appear at its edge.
    settings.radius = 2.35f;
    settings.radiusThickness = 0.0f;
    object.AddComponent<Engine::ParticleRenderer>(dot);
}

// A burst of hot sparks wherever the player taps, over everything in the field.
void AddTapSparks(Engine::Scene& scene, const std::shared_ptr<const Engine::Sprite>& dot)
{
    Engine::GameObject& object = scene.CreateObject("Tap sparks");
    auto& system = object.AddComponent<Engine::ParticleSystem>(TestCardScene::kTapParticles);
    Engine::ParticleSettings& settings = system.Settings() = FadingSparks();
    // Nothing is emitted by itself; the sparks come from TapBurst calling Emit.
    settings.rateOverTime = 0.0f;
    // With 48 sparks a burst, the 240 of kTapParticles hold five full bursts, so quick taps can
    // overlap within the 0.8 s a spark may live.
    settings.startLifetime = {0.35f, 0.8f};
    settings.startSpeed = {2.0f, 6.0f};
    settings.startSize = {0.15f, 0.4f};
    settings.startColor = {Engine::Color::FromHex(0xFF9F0A), Engine::Color::FromHex(0xFF375F)};
    settings.angularVelocity = {-180.0f, 180.0f};
    settings.radius = 0.3f;
    settings.space = Engine::SimulationSpace::World;
    system.SetSortingOrder(2);
    object.AddComponent<Engine::ParticleRenderer>(dot);
    object.AddComponent<TapBurst>(system, TestCardScene::kTapBurstCount);
}

// The player and the source are created first because TestCardSound takes both by reference.
// Sharing one object keeps the three together for the life of the scene.
TestCardSound& AddSound(Engine::Scene& scene)
{
    Engine::GameObject& object = scene.CreateObject("Sound");
    auto& music = object.AddComponent<Engine::MusicPlayer>();
    auto& effects = object.AddComponent<Engine::AudioSource>();
    return object.AddComponent<TestCardSound>(music, effects);
}

// Returns the label so that a caller can attach more to it, as Build does for the frame rate.
Engine::TextLabel& AddLabel(Engine::Scene& scene, const char* name, const char* text, float y, float size)
{
    Engine::GameObject& object = scene.CreateObject(name);
    object.GetTransform().SetPosition({0.0f, y, 0.0f});
    Engine::TextLabel& label = object.AddComponent<Engine::TextLabel>();
    label.SetText(text);
    label.SetCharacterSize(size);
    label.SetColor(Engine::Color::FromHex(0xE8ECF4));
    label.SetSortingOrder(10);
    return label;
}
} // namespace

void TestCardScene::Register(Engine::SceneManager& scenes) { scenes.Register(kName, &TestCardScene::Build); }

void TestCardScene::Build(Engine::Scene& scene)
{
    Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    // The orthographic size is half the visible height, so half the width is divided by the
    // aspect: 5 / 0.5625 gives about 8.89 units for a 9:16 picture.
    camera.SetOrthographicSize(kVisibleWidth * 0.5f / Moltrask::CameraFitter::kAspect9x16);
    camera.SetBackgroundColor(Engine::Color::FromHex(0x101018));
    cameraObject.AddComponent<Moltrask::CameraFitter>().SetAspect(Moltrask::ScreenAspect::Aspect9x16);
    cameraObject.AddComponent<QuitOnBackKey>();

    scene.CreateObject("Field").AddComponent<Engine::SpriteRenderer>(
        std::make_shared<Engine::Sprite>(Engine::SpriteJson::Parse(kFrameSprite)));

    Engine::GameObject& turner = scene.CreateObject("Turner");
    turner.AddComponent<Engine::SpriteRenderer>(std::make_shared<Engine::Sprite>(Engine::SpriteJson::Parse(kTurnerSprite)))
        .SetSortingOrder(1);
    turner.AddComponent<QuarterTurner>();

    // One dot sprite is shared by both particle renderers.
    const std::shared_ptr<const Engine::Sprite> dot = GlowDot();
    AddSparkRing(scene, dot);
    AddTapSparks(scene, dot);

    // Corner markers: which way is up and whether the picture is letterboxed show at a glance.
    const float x = kVisibleWidth * 0.5f - 0.8f;
    // The 0.8 inset is measured to a marker's centre. With x = 5 - 0.8 = 4.2 and a half width of
    // 0.5, the marker ends at 4.7, leaving 0.3 units to the picture's edge; y works out likewise
    // from 8.89 to 8.09.
    const float y = camera.OrthographicSize() - 0.8f;
    const struct
    {
        const char* name;
        float x, y;
        unsigned rgb;
    } markers[] = {{"Top left", -x, y, 0xFF3B30},
                   {"Top right", x, y, 0x34C759},
                   {"Bottom left", -x, -y, 0x0A84FF},
                   {"Bottom right", x, -y, 0xFFD60A}};
    for (const auto& marker : markers)
    {
        Engine::GameObject& object = scene.CreateObject(marker.name);
        object.GetTransform().SetPosition({marker.x, marker.y, 0.0f});
        object.AddComponent<Engine::SpriteRenderer>(Square(marker.rgb));
    }

    AddLabel(scene, "Title", "<b>Zarnith</b> test card", 6.2f, 0.6f);
    AddLabel(scene, "Hint", "tap or press a key: a quarter turn", -5.4f, 0.32f);
    // The dashes stand until FrameRateLabel has gathered its first half second of frames.
    Engine::TextLabel& rate = AddLabel(scene, "Frame rate", "-- FPS", -6.2f, 0.4f);
    rate.GetGameObject().AddComponent<FrameRateLabel>(rate);

    // Made before the widgets, so the button goes first when the scene is freed.
    TestCardSound& sound = AddSound(scene);
    // Must come before the lookup below, which relies on the button existing under
    // kClickButtonName. The sound becomes a second listener beside the click counter that the
    // widgets add themselves.
    TestCardWidgets::Build(scene);
    scene.Find(TestCardWidgets::kClickButtonName)->GetComponent<Engine::Button>()->OnClick.Add(
        &sound, &TestCardSound::PlayClick);
}
} // namespace Zarnith
