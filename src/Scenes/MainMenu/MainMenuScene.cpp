/*
 * Builds the main menu in two layers: a camera draws the background and a ring of sparks, and a
 * canvas over it holds decorations, the mark, the texts and the buttons. The buttons come from one
 * table that ties each to a method of the controller. Widgets that change later are gathered in a
 * struct and moved to the controller once the popups exist. The scene context is created first,
 * but its installers are added at the very end, because they need the finished controller and
 * online component.
 */
#include "Scenes/MainMenu/MainMenuScene.h"

#include <memory>

#include "Common/CameraFitter.h"
#include "Common/ToggleWithOverlay.h"
#include "Effects/FloatingPlanet.h"
#include "Effects/ParticleCircle.h"
#include "Flow/MainMenuController.h"
#include "Flow/MainMenuOnline.h"
#include "Common/BackButtonUtility.h"
#include "Flow/Popup.h"
#include "Platform/Engine/UI/DefaultButton.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/ParticleRenderer.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/PopupLayout.h"
#include "Scenes/Common/ScreenEffectsInstaller.h"
#include "Scenes/Common/ScreenLook.h"
#include "Scenes/MainMenu/MainMenuInstaller.h"
#include "Scenes/MainMenu/TutorialInstaller.h"
#include "TimeManagement/ParticleSystemController.h"

namespace Zarnith
{
namespace
{
using Engine::Color;

// A speaker body left of the centre with two sound waves to its right: each arc starts at -50
// degrees and sweeps 100, so it ends at 50 and is even about the middle.
constexpr const char* kSpeakerOn = R"({"Shapes": [
    {"Shape": "Polygon", "Points": [[-0.9, -0.3], [-0.5, -0.3], [0, -0.75], [0, 0.75], [-0.5, 0.3], [-0.9, 0.3]], "Color": "#FFFFFF"},
    {"Shape": "Arc", "Radius": 0.45, "Width": 0.12, "StartAngle": -50, "Sweep": 100, "Color": "#FFFFFF"},
    {"Shape": "Arc", "Radius": 0.8, "Width": 0.12, "StartAngle": -50, "Sweep": 100, "Color": "#FFFFFF"}]})";
// The same body without the waves, point for point, so the speaker does not jump when the icon
// changes.
constexpr const char* kSpeakerOff = R"({"Shapes": [
    {"Shape": "Polygon", "Points": [[-0.9, -0.3], [-0.5, -0.3], [0, -0.75], [0, 0.75], [-0.5, 0.3], [-0.9, 0.3]], "Color": "#FFFFFF"}]})";
// Laid over the whole button while the sound is off.
constexpr const char* kMutedStrike = R"({"Shapes": [
    {"Shape": "Line", "Width": 0.09, "Points": [[-0.62, -0.62], [0.62, 0.62]], "Color": "#F2545B"}]})";

std::shared_ptr<const Engine::Sprite> SpriteFrom(const char* json)
{
    return std::make_shared<Engine::Sprite>(Engine::SpriteJson::Parse(json));
}

// Slow planets in the kinds' accents around the mark, and the field's rings behind it.
void AddDecorations(Engine::Scene& scene, Engine::RectTransform& root)
{
    // One decoration: x and y are its centre on the canvas and the radius is half its drawn size.
    // The ring value goes to the disc sprite, the delay to the floating motion.
    struct Planet
    {
        const char* name;
        float x, y, radius, ring;
        Color color;
        float delay;
    };
    const Planet planets[] = {
        {"PlanetGold", 170, 1690, 46, 0, ScreenLook::kGold, 0.0f},
        {"PlanetRed", 925, 1500, 34, 0, Color::FromHex(0xE5484D), 1.7f},
        {"PlanetBlue", 880, 1820, 60, 0.18f, ScreenLook::kAccent, 3.1f},
        {"PlanetDim", 120, 1280, 26, 0, ScreenLook::kDimText, 4.4f},
        {"PlanetLow", 950, 90, 40, 0.22f, ScreenLook::kGold, 2.2f},
        {"PlanetLowRed", 110, 90, 22, 0, Color::FromHex(0xE5484D), 5.0f},
    };
    for (const Planet& planet : planets)
    {
        // Created without a size, as PlaceAt below sets it from the radius.
        Engine::UiImage& image = Engine::UiFactory::CreateImage(scene, planet.name, root, {}, planet.color);
        image.SetSprite(ScreenLook::Disc(planet.ring));
        // The planets are only decoration and must not catch presses meant for the menu.
        image.SetRaycastTarget(false);
        ScreenLook::PlaceAt(image.GetRectTransform(), planet.x, planet.y, planet.radius * 2, planet.radius * 2);
        // The motion grows with the planet: radius 60 gives 36, radius 22 gives 13.2. The delays
        // all differ, so the planets do not float in step.
        image.GetGameObject().AddComponent<FloatingPlanet>().SetMotion(planet.radius * 0.6f, planet.delay);
    }
    Engine::UiImage& rings = Engine::UiFactory::CreateImage(scene, "Rings", root, {}, ScreenLook::kPanelEdge.WithAlpha(0.5f));
    rings.SetSprite(ScreenLook::Disc(0.004f));
    rings.SetRaycastTarget(false);
    // 1500 across around x 540 reaches from -210 to 1290, so the sides run off a canvas 1080 wide
    // and only part of the circle shows.
    ScreenLook::PlaceAt(rings.GetRectTransform(), 540, 1560, 1500, 1500);
    // The field's rim rising at the foot of the screen.
    Engine::UiImage& rim = Engine::UiFactory::CreateImage(scene, "Rim", root, {}, ScreenLook::kPanelEdge.WithAlpha(0.7f));
    rim.SetSprite(ScreenLook::Disc(0.006f));
    rim.SetRaycastTarget(false);
    // The centre lies 870 below the screen's foot and the radius is 1000, so the top of the circle
    // comes up to y 130 as a shallow arc.
    ScreenLook::PlaceAt(rim.GetRectTransform(), 540, -870, 2000, 2000);
}

// Sparks circling the mark, drawn by the camera under the menu (which leaves the background to
// it). They follow the game clock, so they stand still while the game's time does.
void AddSparkRing(Engine::Scene& scene)
{
    constexpr int kGameTimeIndex = 2; // "Moltrask.TimeManagement.GameTime" in TimeNames.json
    // 2.9 units are 290 canvas units, just outside the mark, whose half size is 280. Resizing the
    // mark means changing this too.
    constexpr float kRingRadius = 2.9f; // world units of 100 canvas units: on the ring around the mark
    Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();
    // Half the visible height: 19.2 units for a canvas 1920 high, which is what makes 100 canvas
    // units one world unit. Another size would pull the sparks away from the mark.
    camera.SetOrthographicSize(9.6f);
    camera.SetBackgroundColor(ScreenLook::kBackground);
    cameraObject.AddComponent<Moltrask::CameraFitter>().SetAspect(Moltrask::ScreenAspect::Aspect9x16);

    Engine::GameObject& object = scene.CreateObject("SparkRing");
    // Kept inactive while it is put together, so that no component runs with half of its settings;
    // it is switched on once the clock is set.
    object.SetActive(false);
    // The mark's place in world units: its canvas y of 1600 is 640 above the middle at 960, hence
    // 6.4, and its x of 540 is the middle, hence 0.
    object.GetTransform().SetPosition({0.0f, 6.4f, 0.0f});
    // At most 9 x 6 = 54 sparks are alive at once, so 64 leaves some room. A higher rate or longer
    // life needs a larger capacity.
    auto& particles = object.AddComponent<Engine::ParticleSystem>(64); // 9 a second living at most 6 s
    Engine::ParticleSettings& settings = particles.Settings();
    settings.rateOverTime = 9.0f;
    settings.startLifetime = {4.0f, 6.0f};
    // The sparks have no speed of their own; the ParticleCircle added below is what carries them
    // round.
    settings.startSpeed = 0.0f;
    settings.startSize = {0.05f, 0.12f}; // of a disc two units across
    settings.startColor = {ScreenLook::kGold, ScreenLook::kAccent};
    settings.colorOverLifetime = true;
    // With no alpha left at the end of its life, a spark fades out and does not vanish at once.
    settings.colorAtDeath = Color(1, 1, 1, 0);
    settings.shape = Engine::EmissionShape::Circle;
    settings.radius = kRingRadius;
    // No thickness means that sparks start on the circle's edge, not inside it.
    settings.radiusThickness = 0.0f;
    object.AddComponent<Engine::ParticleRenderer>(ScreenLook::Disc());
    auto& ring = object.AddComponent<Moltrask::Zarnith::ParticleCircle>();
    ring.SetParticleSystem(particles);
    ring.SetAngularSpeed(24.0f);
    // The same constant as the emission radius, so that sparks circle on the line where they
    // appear.
    ring.SetRadius(kRingRadius);
    auto& clock = object.AddComponent<Moltrask::TimeManagement::ParticleSystemController>();
    clock.SetParticles(particles);
    clock.SetTargetTime(kGameTimeIndex);
    // Must come before the Simulate call, so that the system is running when it is moved ahead.
    // Its 6 seconds are the longest lifetime: by then sparks die as fast as they appear, with
    // about 45 alive (9 a second, 5 seconds on average).
    object.SetActive(true);
    // The ring is full from the first frame, as if it had always turned.
    particles.Simulate(6.0f, true, false);
}

// Shown around a leaderboards request. The back button and Cancel both go through the popup's
// Cancel, and OnCancel is where the controller is told to drop the request, so a new way to close
// it should take the same path.
Popup& AddLeaderboardsPopup(Engine::Scene& scene, MainMenuController& controller)
{
    PopupLayout::Parts parts = PopupLayout::Build(scene, "LeaderboardsPopup");
    Popup& popup = parts.root->AddComponent<Popup>();
    PopupLayout::Attach(popup, parts);
    popup.SetLabels(*parts.title, *parts.message);
    popup.BackButtonPressed.Add([&popup] { (void)popup.Cancel(); });
    popup.OnCancel.Add([&controller] { controller.CancelLeaderboardsRequest(); });
    PopupLayout::AddButton(parts, "Cancel", "Cancel", false).OnClick.Add([&popup] { (void)popup.Cancel(); });
    return popup;
}
// Escape on the menu leaves the game only when the player says so; Escape again, or Return, stays.
Popup& AddQuitQuestion(Engine::Scene& scene)
{
    PopupLayout::Parts parts = PopupLayout::Build(scene, "QuitQuestion", {920, 620});
    Popup& popup = parts.root->AddComponent<Popup>();
    PopupLayout::Attach(popup, parts);
    popup.SetLabels(*parts.title, *parts.message);
    popup.BackButtonPressed.Add([&popup] { (void)popup.Cancel(); });
    // Needs no reference to the popup, as the answer ends the game and does not return to the
    // menu.
    PopupLayout::AddButton(parts, "Quit", "Quit", false).OnClick.Add([] { Moltrask::BackButtonUtility::Quit(); });
    // The flag goes to the harmless answer here, unlike Play and Start in the level popups, where
    // it marks the button that acts.
    PopupLayout::AddButton(parts, "Cancel", "Cancel", true).OnClick.Add([&popup] { (void)popup.Cancel(); });
    return popup;
}
} // namespace

void MainMenuScene::Register(Engine::SceneManager& scenes)
{
    scenes.Register(kName, [](Engine::Scene& scene) { Build(scene); });
}

void MainMenuScene::Build(Engine::Scene& scene)
{
    // Only the object is made here; the installers follow at the end of the method.
    auto& context = scene.CreateObject("MainMenuContext").AddComponent<Engine::SceneContext>();
    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, "MainMenuCanvas");
    Engine::RectTransform& root = canvas.Root();
    auto& controller = canvas.GetGameObject().AddComponent<MainMenuController>();
    AddSparkRing(scene);
    // Added before the mark and the buttons, so the later ones are drawn over the decorations.
    AddDecorations(scene, root);

    Engine::UiImage& mark = Engine::UiFactory::CreateImage(scene, "Mark", root, {}, Color::White());
    mark.SetSprite(ScreenLook::EyeMark());
    mark.SetRaycastTarget(false);
    ScreenLook::PlaceAt(mark.GetRectTransform(), 540, 1600, 560, 560);
    Engine::RectTransform& title = ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Title", root), 540, 1270, 1000, 170);
    ScreenLook::AddText(scene, title, "TitleText", "ZARNITH", 140, ScreenLook::kText).SetBold(true);
    Engine::RectTransform& best = ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "BestScore", root), 540, 1160, 1000, 80);
    // Filled piece by piece down to the popups, then moved to the controller in one step.
    MainMenuController::Widgets widgets;
    widgets.bestScore = &ScreenLook::AddText(scene, best, "BestScoreText", "", 52, ScreenLook::kGold);

    // One row of the menu: the object's name, its label, centre, size and the controller method to
    // call. A new button needs only a new row, provided that its method takes no arguments and
    // returns nothing.
    struct Entry
    {
        const char* name;
        const char* label;
        float x, y, width, height;
        bool accent;
        void (MainMenuController::*action)();
    };
    // The rows share the outline of the widest button, 150 to 930: Skins covers 150 to 530 and
    // Settings 550 to 930. The volume button has no label because an icon is laid on it below.
    const Entry entries[] = {
        {"Survival", "Survival", 540, 975, 780, 180, true, &MainMenuController::Survival},
        {"LevelSelection", "Levels", 540, 775, 780, 160, false, &MainMenuController::LevelSelection},
        {"SkinSelection", "Skins", 340, 590, 380, 150, false, &MainMenuController::SkinSelection},
        {"Settings", "Settings", 740, 590, 380, 150, false, &MainMenuController::Settings},
        {"Credits", "Credits", 305, 405, 310, 140, false, &MainMenuController::Credits},
        {"Leaderboards", "Ranks", 635, 405, 310, 140, false, &MainMenuController::Leaderboards},
        {"ToggleVolume", "", 865, 405, 140, 140, false, &MainMenuController::ToggleVolume},
        {"Create", "Create a level", 365, 240, 430, 130, false, &MainMenuController::Create},
        {"Replays", "Replays", 770, 240, 330, 130, false, &MainMenuController::Replays},
    };
    for (const Entry& entry : entries)
    {
        Engine::Button& button = ScreenLook::AddButton(scene, root, entry.name, entry.label, {entry.width, entry.height},
                                                       entry.accent ? ScreenLook::kAccent : ScreenLook::kButton);
        ScreenLook::PlaceAt(button.GetGameObject().GetTransformAs<Engine::RectTransform>(), entry.x, entry.y,
                            entry.width, entry.height);
        // The method pointer is copied into the handler because the table is local and gone when
        // Build returns; the controller is a component of the canvas and stays.
        button.OnClick.Add([&controller, action = entry.action] { (controller.*action)(); });
        // The accent also makes the button the default one, so just one row should have it; here
        // that is Survival.
        if (entry.accent)
            button.GetGameObject().AddComponent<Engine::DefaultButton>();
    }
    // Found by the name given in the table, and the result is used directly: renaming that row
    // without changing this line breaks the menu.
    Engine::RectTransform& volume = scene.Find("ToggleVolume")->GetTransformAs<Engine::RectTransform>();
    // The icon is 84 and the strike 100 wide on a button of 140. The strike is created second, so
    // it lies over the icon.
    widgets.audioIcon = &Engine::UiFactory::CreateImage(scene, "VolumeIcon", volume, {84, 84}, ScreenLook::kText);
    // Neither image may take the press, which must reach the button below them.
    widgets.audioIcon->SetRaycastTarget(false);
    widgets.audioOn = SpriteFrom(kSpeakerOn);
    widgets.audioOff = SpriteFrom(kSpeakerOff);
    Engine::UiImage& strike = Engine::UiFactory::CreateImage(scene, "MutedStrike", volume, {100, 100}, Color::White());
    strike.SetRaycastTarget(false);
    // The toggle sits on the button's own object and gets the image to use as its overlay and the
    // strike to show in it.
    widgets.audioToggle = &volume.GetGameObject().AddComponent<Moltrask::ToggleWithOverlay>();
    widgets.audioToggle->SetOverlayImage(&strike);
    widgets.audioToggle->SetOverlaySprite(SpriteFrom(kMutedStrike));

    Engine::RectTransform& hint = ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Hint", root), 540, 120, 1000, 70);
    ScreenLook::AddText(scene, hint, "HintText", "Tab or arrows to move, Enter to press, Esc to leave", 34,
                        ScreenLook::kDimText);

    widgets.popup = &AddLeaderboardsPopup(scene, controller);
    widgets.quitQuestion = &AddQuitQuestion(scene);
    // Put on the controller's own object, so the two live and die together.
    auto& online = controller.GetGameObject().AddComponent<MainMenuOnline>();
    // Must come before the next line, which moves the widgets away and leaves nothing here to read
    // the popup from.
    online.SetPopup(*widgets.popup);
    controller.SetWidgets(std::move(widgets));
    // The context owns the installers, while the controller and the online component stay with the
    // canvas and are passed by reference.
    context.AddInstaller(std::make_unique<MainMenuInstaller>(controller, online));
    context.AddInstaller(std::make_unique<ScreenEffectsInstaller>(scene));
    context.AddInstaller(std::make_unique<TutorialInstaller>(scene));
}
} // namespace Zarnith
