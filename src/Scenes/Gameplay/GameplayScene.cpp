/*
 * Builds the gameplay scene in code: camera, field, eye, touch surface, HUD, dialogs and the
 * templates from which enemies, explosions, combo labels and effects are made. Build creates the
 * fixed objects at once and collects pointers to them, while the templates are functions that run
 * later, when an object is needed and the container can resolve its services. The collected
 * pointers go to GameplayInstaller and GameplaySceneInstaller. Order counts: objects made earlier
 * are passed to later helpers, and the component list is moved away near the end.
 */
#include "Scenes/Gameplay/GameplayScene.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "Audio/AudioSettings.h"
#include "Audio/AudioToggler.h"
#include "Audio/EffectsSet.h"
#include "Common/CameraFitter.h"
#include "Effects/ContrastSprite.h"
#include "Effects/EyeSkinChanger.h"
#include "Flow/GameOverPopup.h"
#include "Flow/InfoScreen.h"
#include "Flow/LoseScreen.h"
#include "Flow/PauseMenu.h"
#include "Gameplay/Core/PhaseExecutor.h"
#include "Gameplay/Core/ClickableArea.h"
#include "Scenes/Gameplay/GameplayInstaller.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/InputSystem.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Core/PhaseDependent.h"
#include "Gameplay/Core/Timeout.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemyRotator.h"
#include "Gameplay/Enemies/EnemyVisualLead.h"
#include "Persistence/Preferences.h"
#include "Gameplay/Enemies/LinearMovement.h"
#include "Gameplay/Enemies/SpiralMovement.h"
#include "Gameplay/Scoring/ComboView.h"
#include "Gameplay/Scoring/ComboViewSettings.h"
#include "Progression/RewardView.h"
#include "Gameplay/Scoring/ScoreView.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/ClipLibrary.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Random/XorShiftRandom.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/ParticleRenderer.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Rendering/TextLabel.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/ScreenEffectsInstaller.h"
#include "Scenes/Common/ScreenLook.h"
#include "Scenes/Gameplay/AutoplayBot.h"
#include "Scenes/Gameplay/ExplosionBurst.h"
#include "Scenes/Gameplay/TapPulse.h"
#include "Scenes/Gameplay/GameplayReplayInstaller.h"
#include "Scenes/Gameplay/GameplaySceneInstaller.h"
#include "Scenes/Gameplay/BackKeyPause.h"
#include "Scenes/Gameplay/BonusLossMarks.h"
#include "Scenes/Gameplay/RestartKey.h"
#include "Scenes/Gameplay/CountInView.h"
#include "Scenes/Gameplay/DeathHold.h"
#include "Scenes/Gameplay/NextLevelOffer.h"
#include "Scenes/Gameplay/InterruptionPause.h"
#include "Scenes/Gameplay/MarginHistogram.h"
#include "Scenes/Gameplay/PracticeEntryFlash.h"
#include "Gameplay/Core/ResumeCountIn.h"
#include "Scenes/Gameplay/KeyboardTap.h"
#include "Scenes/Gameplay/RunSummary.h"
#include "Scenes/Gameplay/RunTitle.h"
#include "Scenes/Common/PopupLayout.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
namespace
{
using Engine::Color;

constexpr Color kBackground = Color::FromHex(0x0B0E17);
constexpr Color kText = Color::FromHex(0xE8ECF4);
constexpr Color kDimText = Color::FromHex(0x8A93A8);
constexpr Color kButton = Color::FromHex(0x222A3D);
constexpr Color kAccentButton = Color::FromHex(0x2F7DF6);
// Sorting orders of the world: field, enemies, eye, thorns, explosions, labels.
constexpr int kFieldOrder = 0;
// The gap at 1 is used by the lit corner of AddDeathHold, over the field and under the enemies;
// the death mark shares 8 with the labels.
constexpr int kEnemyOrder = 2;
constexpr int kEyeOrder = 4;
constexpr int kThornOrder = 5;
constexpr int kExplosionOrder = 6;
constexpr int kLabelOrder = 8;
// The eye at rest is open towards 45 and 225 degrees; thorns guard the other diagonal.
constexpr float kClosedSides[] = {135.0f, 315.0f};
// Degrees between neighbours: around 135 the thorns stand at 111, 135 and 159, around 315 at 291,
// 315 and 339.
constexpr float kThornSpread = 24.0f;
constexpr float kThornBase = 1.18f;

// The square the enemies cross, its diagonals (their roads) and soft marks at the four corners.
constexpr const char* kFieldSprite = R"({
    "Name": "Field",
    "Shapes": [
        {"Shape": "RoundedRect", "Size": [9.8, 9.8], "CornerRadius": 0.35, "Color": "#121827"},
        {"Shape": "Line", "Width": 0.05, "Color": "#1E2740",
         "Points": [[-4.75, 4.75], [4.75, -4.75]]},
        {"Shape": "Line", "Width": 0.05, "Color": "#1E2740",
         "Points": [[4.75, 4.75], [-4.75, -4.75]]},
        {"Shape": "Ring", "Radius": 2.1, "Width": 0.04, "Color": "#1E2740"},
        {"Shape": "Ring", "Radius": 3.4, "Width": 0.03, "Color": "#18203A"},
        {"Shape": "Line", "Width": 0.07, "Color": "#2A3556",
         "Points": [[-4.9, -4.5], [-4.9, 4.5], [-4.5, 4.9], [4.5, 4.9], [4.9, 4.5], [4.9, -4.5], [4.5, -4.9], [-4.5, -4.9], [-4.9, -4.5]]}
    ]})";

// The same square for high contrast: black, its roads and rim in plain white.
constexpr const char* kHighContrastFieldSprite = R"({
    "Name": "FieldHighContrast",
    "Shapes": [
        {"Shape": "RoundedRect", "Size": [9.8, 9.8], "CornerRadius": 0.35, "Color": "#000000"},
        {"Shape": "Line", "Width": 0.06, "Color": "#8C96AA",
         "Points": [[-4.75, 4.75], [4.75, -4.75]]},
        {"Shape": "Line", "Width": 0.06, "Color": "#8C96AA",
         "Points": [[4.75, 4.75], [-4.75, -4.75]]},
        {"Shape": "Ring", "Radius": 2.1, "Width": 0.05, "Color": "#5A6478"},
        {"Shape": "Line", "Width": 0.09, "Color": "#FFFFFF",
         "Points": [[-4.9, -4.5], [-4.9, 4.5], [-4.5, 4.9], [4.5, 4.9], [4.9, 4.5], [4.9, -4.5], [4.5, -4.9], [-4.5, -4.9], [-4.9, -4.5]]}
    ]})";

// Chevrons outside the eye on its open diagonal: they turn with it and point where things get in.
constexpr const char* kGateSprite = R"({
    "Name": "Gates",
    "Shapes": [
        {"Shape": "Arc", "Radius": 1.62, "Width": 0.12, "StartAngle": 25, "Sweep": 40, "Color": [1, 1, 1, 0.85]},
        {"Shape": "Arc", "Radius": 1.62, "Width": 0.12, "StartAngle": 205, "Sweep": 40, "Color": [1, 1, 1, 0.85]},
        {"Shape": "Arc", "Radius": 1.9, "Width": 0.06, "StartAngle": 32, "Sweep": 26, "Color": [1, 1, 1, 0.4]},
        {"Shape": "Arc", "Radius": 1.9, "Width": 0.06, "StartAngle": 212, "Sweep": 26, "Color": [1, 1, 1, 0.4]}
    ]})";

// A shard one unit long, as particle pictures are drawn at their size in units.
constexpr const char* kShardSprite = R"({
    "Shapes": [{"Shape": "Polygon", "Points": [[-0.4, -0.3], [0.5, 0], [-0.4, 0.3]], "Color": "#FFFFFF"}]
})";

// Parses the JSON anew on each call and returns a sprite of its own, so a template that calls it
// does so for every object it makes.
std::shared_ptr<const Engine::Sprite> SpriteFrom(const char* json)
{
    return std::make_shared<Engine::Sprite>(Engine::SpriteJson::Parse(json));
}

// Positions are in canvas units with y growing upwards: the score row sits at 1675, the hint at
// 250. An x of 540 is the middle column that the score, the title and the hint share.
Engine::RectTransform& PlaceAt(Engine::RectTransform& rect, float x, float y, float width, float height)
{
    return ScreenLook::PlaceAt(rect, x, y, width, height);
}

Engine::Text& AddText(Engine::Scene& scene, Engine::RectTransform& parent, const char* name, std::string_view content,
                      float size, const Color& color)
{
    return ScreenLook::AddText(scene, parent, name, content, size, color);
}

// The label is sized from the height, so a 140 high button gets 58.8 and a change of height needs
// no second number. An empty label is allowed: the music switch passes one and lays an icon over
// the button.
Engine::Button& AddButton(Engine::Scene& scene, Engine::RectTransform& parent, const char* name, std::string_view label,
                          float x, float y, float width, float height, const Color& color)
{
    Engine::Button& button = Engine::UiFactory::CreateButton(scene, name, parent, {width, height}, color);
    PlaceAt(button.GetGameObject().GetTransformAs<Engine::RectTransform>(), x, y, width, height);
    AddText(scene, button.GetGameObject().GetTransformAs<Engine::RectTransform>(), "Label", label, height * 0.42f, kText);
    return button;
}

// A note: a tap brings the playlist's music back.
constexpr const char* kMusicIcon = R"({"Shapes": [
    {"Shape": "Circle", "Radius": 0.28, "Offset": [-0.35, -0.55], "Color": "#FFFFFF"},
    {"Shape": "Line", "Width": 0.12, "Points": [[-0.1, -0.55], [-0.1, 0.8], [0.55, 0.55]], "Color": "#FFFFFF"}]})";
// Three beats: a tap leaves the rhythm's own sounds alone.
constexpr const char* kBeatsIcon = R"({"Shapes": [
    {"Shape": "RoundedRect", "Size": [0.3, 0.7], "Offset": [-0.55, -0.3], "CornerRadius": 0.1, "Color": "#FFFFFF"},
    {"Shape": "RoundedRect", "Size": [0.3, 1.3], "Offset": [0, 0], "CornerRadius": 0.1, "Color": "#FFFFFF"},
    {"Shape": "RoundedRect", "Size": [0.3, 1.0], "Offset": [0.55, -0.15], "CornerRadius": 0.1, "Color": "#FFFFFF"}]})";

// The switch between the playlist's music and the beat effects, in survival with the sound on; its
// icon names what a tap switches to.
Engine::Button& AddMusicSwitch(Engine::Scene& scene, Engine::RectTransform& hud)
{
    Engine::Button& button = AddButton(scene, hud, "MusicSfx", "", 970, 1675, 140, 140, kButton);
    Engine::RectTransform& rect = button.GetGameObject().GetTransformAs<Engine::RectTransform>();
    Engine::UiImage& icon = Engine::UiFactory::CreateImage(scene, "MusicSfxIcon", rect, {80, 80}, kText);
    // The icon covers the button's middle; as a raycast target it would take the tap meant for the
    // button underneath.
    icon.SetRaycastTarget(false);
    auto& toggler = button.GetGameObject().AddComponent<AudioToggler>();
    toggler.SetActiveType(GameplayType::Survival);
    toggler.SetImage(&icon);
    toggler.SetIcons(SpriteFrom(kMusicIcon), SpriteFrom(kBeatsIcon));
    return button;
}

// Attaches the phases in which the object is to be seen and adds it to the list the scene
// installer receives. The starting visibility is worked out here as well: the pause button, with
// Setup and Play, starts shown, and an object with Play alone would start hidden.
PhaseDependent& DependOnPhase(Engine::GameObject& object, GameplayPhase phases,
                              std::vector<PhaseDependent*>& dependents)
{
    PhaseDependent& dependent = object.AddComponent<PhaseDependent>();
    dependent.SetActivePhases(phases);
    dependents.push_back(&dependent);
    // Authored as the first phase, Setup, would show it.
    object.SetActive(Intersects(phases, GameplayPhase::Setup));
    return dependent;
}

void AddCamera(Engine::Scene& scene)
{
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    // Ten units back from the plane z = 0 where the eye and its parts lie, so that they are in
    // front of the camera.
    object.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Engine::Camera& camera = object.AddComponent<Engine::Camera>();
    // The orthographic size is half the visible height, so half the width is divided by the ratio
    // of width to height. At 9/16 a width of 9 units gives 4.5 / 0.5625 = 8.
    camera.SetOrthographicSize(GameplayScene::kVisibleWidth * 0.5f / Moltrask::CameraFitter::kAspect9x16);
    camera.SetBackgroundColor(kBackground);
    object.AddComponent<Moltrask::CameraFitter>().SetAspect(Moltrask::ScreenAspect::Aspect9x16);
}

// The eye, the chevrons of its open diagonal and the thorns of its closed one, all turning with it.
Orbix& AddEye(Engine::Scene& scene, std::vector<EyeSkinChanger*>& skinChangers)
{
    Engine::GameObject& eyeObject = scene.CreateObject("Orbix");
    Orbix& eye = eyeObject.AddComponent<Orbix>();
    auto& body = eyeObject.AddComponent<Engine::SpriteRenderer>();
    body.SetSortingOrder(kEyeOrder);
    // The body gets no sprite here; its skin changer holds the renderer and joins the list passed
    // on with the components. The thorns below are set up the same way.
    auto& bodySkin = eyeObject.AddComponent<EyeSkinChanger>();
    bodySkin.SetRenderer(&body);
    bodySkin.SetSkinnable(Skinnable::Eye);
    skinChangers.push_back(&bodySkin);

    // A child of the eye, so it turns with it. The arcs span 25 to 65 and 205 to 245 degrees,
    // which centres them on the open sides at 45 and 225.
    Engine::GameObject& gates = scene.CreateObject("Gates", &eyeObject.GetTransform());
    gates.AddComponent<Engine::SpriteRenderer>(SpriteFrom(kGateSprite)).SetSortingOrder(kEyeOrder);

    // Two closed sides with three offsets each give six thorns, all children of the eye.
    for (float side : kClosedSides)
        for (float offset : {-kThornSpread, 0.0f, kThornSpread})
        {
            const float angle = side + offset;
            // Pi / 180 turns degrees into radians; the sine and cosine need radians, while the
            // rotation below takes degrees.
            const float radians = angle * 0.0174533f;
            Engine::GameObject& thorn = scene.CreateObject("Thorn", &eyeObject.GetTransform());
            // At 135 degrees this puts the thorn at about (-0.83, 0.83), up and to the left of the
            // centre.
            thorn.GetTransform().SetLocalPosition(
                {std::cos(radians) * kThornBase, std::sin(radians) * kThornBase, 0.0f});
            // Thorn sprites point up (+y); turn each to point away from the centre.
            thorn.GetTransform().SetLocalEulerZ(angle - 90.0f);
            // The middle thorn of each side is the larger one. The exact comparison holds because
            // the offset comes straight from the literal 0.0f in the list.
            const float scale = offset == 0.0f ? 1.15f : 0.9f;
            thorn.GetTransform().SetLocalScale({scale, scale, 1.0f});
            auto& renderer = thorn.AddComponent<Engine::SpriteRenderer>();
            renderer.SetSortingOrder(kThornOrder);
            auto& thornSkin = thorn.AddComponent<EyeSkinChanger>();
            thornSkin.SetRenderer(&renderer);
            thornSkin.SetSkinnable(Skinnable::Thorn);
            skinChangers.push_back(&thornSkin);
        }
    return eye;
}

// Describes an enemy without making one: the function runs when the pool needs an object. It
// reaches the container through the captured context, which must therefore outlive the template.
Engine::ObjectTemplate EnemyTemplate(Engine::SceneContext& context, bool spiral)
{
    return Engine::ObjectTemplate(spiral ? "SpiralEnemy" : "Enemy", [&context, spiral](Engine::GameObject& object) {
        // Fetched inside the function, since nothing is bound yet while Build is running.
        Engine::Container& c = context.GetContainer();
        Enemy& enemy = object.AddComponent<Enemy>();
        EnemyMovement* movement = nullptr;
        if (spiral)
            movement = &object.AddComponent<SpiralMovement>();
        else
            movement = &object.AddComponent<LinearMovement>();
        movement->Initialize(c.Resolve<GameplayState>());
        enemy.SetMovement(movement);
        auto& rotator = object.AddComponent<EnemyRotator>();
        rotator.Initialize(c.Resolve<Engine::XorShiftRandom>());
        enemy.SetRotator(&rotator);
        // The picture is a child of its own, which the visual offset moves along the road.
        Engine::GameObject& look = object.GetScene().CreateObject("Look", &object.GetTransform());
        look.AddComponent<Engine::SpriteRenderer>().SetSortingOrder(kEnemyOrder);
        // Handed a function and not a number, so the preference is read whenever the lead calls
        // it; a value taken here would stay as it was when the enemy was made.
        look.AddComponent<EnemyVisualLead>().SetMovement(*movement, [] { return Preferences::VisualOffset(); });
    });
}

// The picture and the burst are added after the configured particle system they work on. Its size
// comes from ExplosionBurst::kMaxParticles, which keeps that limit in a single place.
Engine::ObjectTemplate ExplosionTemplate()
{
    return Engine::ObjectTemplate("Explosion", [](Engine::GameObject& object) {
        object.AddComponent<Timeout>().SetDuration(0.55f);
        auto& particles = object.AddComponent<Engine::ParticleSystem>(ExplosionBurst::kMaxParticles);
        ExplosionBurst::Configure(particles);
        particles.SetSortingOrder(kExplosionOrder);
        object.AddComponent<Engine::ParticleRenderer>(SpriteFrom(kShardSprite));
        object.AddComponent<ExplosionBurst>();
    });
}

// The gameplay effects as the designer's audio settings give them.
Engine::ObjectTemplate EffectsTemplate(Engine::Scene& scene, Engine::SceneContext& context)
{
    // Runs only when GameplayInstaller has found the sound on and instantiates the template; with
    // the sound off no clip is asked for here.
    return Engine::ObjectTemplate("NormalEffects", [&scene, &context](Engine::GameObject& object) {
        EffectsSet& effects = object.AddComponent<EffectsSet>();
        Engine::ClipLibrary& clips = Engine::Application::Current().GetService<Engine::ClipLibrary>();
        // The settings work with names; this function turns each name into a clip from the
        // application's library.
        context.GetContainer().Resolve<AudioSettings>().Populate(
            effects, scene, [&clips](std::string_view name) { return clips.Get(name); });
    });
}

Engine::ObjectTemplate ComboTemplate(Engine::SceneContext& context)
{
    return Engine::ObjectTemplate("ComboLabel", [&context](Engine::GameObject& object) {
        auto& label = object.AddComponent<Engine::TextLabel>();
        label.SetCharacterSize(0.55f);
        label.SetSortingOrder(kLabelOrder);
        label.Block().SetBold(true);
        // The view is built around the label, so the label has to exist first; its settings come
        // from the container, which is why this too waits for the object to be made.
        object.AddComponent<ComboView>(label).Initialize(context.GetContainer().Resolve<ComboViewSettings>());
    });
}
// The enemy that got in: a ring where it entered the eye.
constexpr const char* kDeathMarkSprite = R"({
    "Name": "DeathMark",
    "Shapes": [{"Shape": "Ring", "Radius": 0.7, "Width": 0.14, "Color": "#FF3B4E"},
               {"Shape": "Ring", "Radius": 0.95, "Width": 0.05, "Color": "#FF3B4E"}]})";
// The corner it came from, lit over the field's corner mark.
constexpr const char* kDeathCornerSprite = R"({
    "Name": "DeathCorner",
    "Shapes": [{"Shape": "Circle", "Radius": 0.75, "Color": [1, 0.23, 0.3, 0.6]},
               {"Shape": "Ring", "Radius": 0.95, "Width": 0.08, "Color": [1, 0.23, 0.3, 0.9]}]})";

// Splits the parts between two spaces: the mark and the corner light are world sprites, placed
// among the enemies and the eye, while the note is HUD text. No position is set for the sprites
// here.
DeathHold& AddDeathHold(Engine::Scene& scene, Engine::RectTransform& hud)
{
    DeathHold::Parts parts;
    Engine::GameObject& mark = scene.CreateObject("DeathMark");
    parts.mark = &mark.AddComponent<Engine::SpriteRenderer>();
    parts.mark->SetSprite(SpriteFrom(kDeathMarkSprite));
    parts.mark->SetSortingOrder(kLabelOrder);
    Engine::GameObject& corner = scene.CreateObject("DeathCorner");
    parts.corner = &corner.AddComponent<Engine::SpriteRenderer>();
    parts.corner->SetSprite(SpriteFrom(kDeathCornerSprite));
    // Order 1 lights the corner over the field and still lets enemies at 2 pass in front.
    parts.corner->SetSortingOrder(kFieldOrder + 1);
    // Under the eye, where the player looks when the run ends.
    Engine::RectTransform& noteRect = PlaceAt(Engine::UiFactory::CreateRect(scene, "LateNote", hud), 540, 470, 900, 110);
    parts.note = &AddText(scene, noteRect, "LateNoteText", "", 64, ScreenLook::kGold);
    parts.note->SetBold(true);
    DeathHold& hold = scene.CreateObject("DeathHold").AddComponent<DeathHold>();
    hold.SetParts(parts);
    return hold;
}

// The points a broken bonus took back, one label at each corner's side of the eye.
BonusLossMarks& AddBonusLossMarks(Engine::Scene& scene)
{
    // The index stands for the corner, so a label must stay in its slot; it also ends the object's
    // name, "BonusLoss 0" to "BonusLoss 3".
    std::array<Engine::TextLabel*, 4> labels{};
    for (std::size_t corner = 0; corner < labels.size(); ++corner)
    {
        Engine::GameObject& object = scene.CreateObject("BonusLoss " + std::to_string(corner));
        Engine::TextLabel& label = object.AddComponent<Engine::TextLabel>();
        label.SetCharacterSize(0.6f);
        label.SetSortingOrder(kLabelOrder);
        label.Block().SetBold(true);
        label.SetColor(Engine::Color::FromHex(0xFF3B4E));
        labels[corner] = &label;
    }
    BonusLossMarks& marks = scene.CreateObject("BonusLossMarks").AddComponent<BonusLossMarks>();
    marks.SetLabels(labels);
    return marks;
}

// Shows a dialog while the run is in one of the phases, once the field has been seen as a death
// left it.
void ShowDuring(Engine::GameObject& host, GameplayPhase phases, Moltrask::PopupBase& popup,
                std::vector<PhaseExecutor*>& executors, DeathHold& hold)
{
    // The executor follows the phase and the popup follows the executor. The handlers keep
    // references, so the popup, the executor and the hold have to live as long as the events can
    // fire.
    PhaseExecutor& executor = host.AddComponent<PhaseExecutor>();
    executor.SetActivePhases(phases);
    executor.PhaseStarted.Add([&popup, &executor, &hold] {
        // The phase can end while the hold is still running; the check on its far side keeps a
        // dialog from appearing over a later phase.
        hold.AfterHold([&popup, &executor] {
            if (executor.IsActive())
                popup.Show();
        });
    });
    executor.PhaseEnded.Add([&popup] { popup.Hide(); });
    executors.push_back(&executor);
}

// The run's timing margins under the game-over dialog's message, above its buttons.
MarginHistogram& AddMarginHistogram(Engine::Scene& scene, PopupLayout::Parts& over)
{
    // Height above the panel's lower edge from which the bars rise, leaving the strip below for
    // the bin labels and the buttons.
    constexpr float kBottom = 300.0f;
    constexpr float kPitch = 88.0f;
    // One label per bin, in bin order: slot 0 is the late bin, whose bar is red where the others
    // are gold, and the last is open-ended from 700.
    static constexpr const char* kBinLabels[MarginHistogram::kBins] = {"late", "<50", "<100", "<150",
                                                                        "<250", "<400", "<700", "700+"};
    // The cast is unchecked, so the message text must sit directly under a RectTransform.
    auto& message = static_cast<Engine::RectTransform&>(*over.message->GetGameObject().GetTransform().Parent());
    // The message's area is moved up to begin 100 above the tallest bar, which leaves the caption,
    // set 40 above it, a band of its own.
    message.Stretch({60, kBottom + MarginHistogram::kTallest + 100}, {60, 220});
    Engine::RectTransform& area = Engine::UiFactory::CreateRect(scene, "Margins", *over.panel);
    area.Stretch();
    std::array<Engine::UiImage*, MarginHistogram::kBins> bars{};
    for (std::size_t i = 0; i < MarginHistogram::kBins; ++i)
    {
        // The 3.5 is the middle of the indices 0 to 7, so the bars spread evenly about 460: bar 0
        // lands at 152 and bar 7 at 768.
        const float x = 460.0f + (static_cast<float>(i) - 3.5f) * kPitch;
        bars[i] = &Engine::UiFactory::CreateImage(scene, "MarginBar", area, {60, 4},
                                                  i == 0 ? Color::FromHex(0xF2545B) : ScreenLook::kGold);
        // The pivot at the bottom middle keeps the foot of a bar fixed at kBottom, so a change of
        // height grows it upwards. The 4 is the height it starts with.
        bars[i]->GetRectTransform().Place({0, 0}, {0, 0}, {0.5f, 0}, {x, kBottom}, {60, 4});
        bars[i]->SetRaycastTarget(false);
        Engine::RectTransform& label = ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "MarginBin", area), x,
                                                           kBottom - 24, kPitch, 40);
        ScreenLook::AddText(scene, label, "MarginBinText", kBinLabels[i], 26, kDimText);
    }
    Engine::RectTransform& captionRect = ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "MarginCaption", area),
                                                             460, kBottom + MarginHistogram::kTallest + 40, 840, 50);
    Engine::Text& caption = ScreenLook::AddText(scene, captionRect, "MarginCaptionText", "", 32, kText);
    MarginHistogram& histogram = over.root->AddComponent<MarginHistogram>();
    histogram.SetParts(bars, caption);
    return histogram;
}

// The end-of-run dialogs and the pause menu, over the field and its display.
void BuildDialogs(Engine::Scene& scene, Engine::GameObject& host, GameplaySceneInstaller::Components& components,
                  bool watchable)
{
    // The offer first: the run leaves it for the game over, and it hides before that dialog shows.
    PopupLayout::Parts offer = PopupLayout::Build(scene, "ContinueOffer", {920, 760});
    LoseScreen& lose = offer.root->AddComponent<LoseScreen>();
    PopupLayout::Attach(lose, offer);
    offer.title->SetText("Continue?");
    offer.message->SetText("Watch a short video to go on from here, once per run.");
    Engine::Button& watch = PopupLayout::AddButton(offer, "Continue", "Continue", true);
    Engine::Button& cancel = PopupLayout::AddButton(offer, "Cancel", "No thanks", false);
    Engine::RectTransform& statusRect = Engine::UiFactory::CreateRect(scene, "Status", *offer.panel);
    // Anchored to the whole lower edge with a width of -120, which leaves 60 free at each end: 800
    // on a panel 920 wide.
    statusRect.Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 230}, {-120, 60});
    Engine::Text& status = ScreenLook::AddText(scene, statusRect, "StatusText", "", 40, ScreenLook::kGold);
    lose.SetParts(watch, cancel, status);
    // Uses the death hold, which Build must have stored in the components by now.
    ShowDuring(host, GameplayPhase::MaybeContinue, lose, components.phaseExecutors, *components.deathHold);
    components.loseScreen = &lose;

    PopupLayout::Parts over = PopupLayout::Build(scene, "GameOver", {1000, 1040});
    GameOverPopup& gameOver = over.root->AddComponent<GameOverPopup>();
    PopupLayout::Attach(gameOver, over);
    Engine::Button& restart = PopupLayout::AddButton(over, "Restart", "Restart", true);
    Engine::Button& exit = PopupLayout::AddButton(over, "Exit", "Exit", false);
    // A replay watched in the theatre leads back where it was chosen: it is not watched again here.
    if (watchable)
        components.watch = &PopupLayout::AddButton(over, "Watch", "Watch", false);
    // The fourth button, or the third when a replay is being watched, as Watch is then left out.
    Engine::Button& next = PopupLayout::AddButton(over, "NextLevel", NextLevelOffer::kLabel, false);
    // Four to a row: the labels a size smaller, so each stays on one line.
    for (Engine::Button* button : over.buttons)
        button->GetGameObject().GetComponentInChildren<Engine::Text>(true)->SetFontSize(44);
    components.nextLevel = &over.root->AddComponent<NextLevelOffer>();
    components.nextLevel->SetParts(over, next);
    over.title->SetFontSize(96);
    gameOver.SetParts(*over.title, over.buttonRow->GetGameObject(), restart, exit);
    RunSummary& summary = over.root->AddComponent<RunSummary>();
    summary.SetText(*over.message);
    ShowDuring(host, GameplayPhase::GameOver, gameOver, components.phaseExecutors, *components.deathHold);
    components.gameOverPopup = &gameOver;
    components.runSummary = &summary;
    // Comes after the dialog's own parts, as it reworks the message's area and adds the histogram
    // to the same root.
    components.marginHistogram = &AddMarginHistogram(scene, over);

    PopupLayout::Parts pause = PopupLayout::Build(scene, "PauseMenu", {760, 1020});
    PauseMenu& menu = pause.root->AddComponent<PauseMenu>();
    PopupLayout::Attach(menu, pause);
    // Low on the screen: taps land at the centre, and one that comes as the run pauses must not
    // press a button.
    pause.panel->SetAnchoredPosition({0, -350});
    pause.title->SetText("Paused");
    // The column of buttons takes up the panel, so the message that the layout brings is switched
    // off.
    pause.message->GetGameObject().SetActive(false);
    // One column: four labels do not fit side by side at a touchable size.
    Engine::Button* column[4] = {};
    // The order is binding: the first entry is drawn in the accent colour, and the four buttons
    // are passed to SetParts by index.
    const std::pair<const char*, const char*> entries[] = {
        {"Resume", "Resume"}, {"Restart", "Restart"}, {"Settings", "Settings"}, {"Quit", "Quit to menu"}};
    for (std::size_t i = 0; i < std::size(entries); ++i)
    {
        column[i] = &ScreenLook::AddButton(scene, *pause.panel, entries[i].first, entries[i].second, {600, 150},
                                           i == 0 ? ScreenLook::kAccent : ScreenLook::kButton);
        // The rows stand at 720, 535, 350 and 165; a step of 185 with buttons 150 high leaves gaps
        // of 35. The x of 380 is half the panel's 760.
        ScreenLook::PlaceAt(column[i]->GetGameObject().GetTransformAs<Engine::RectTransform>(), 380,
                            720 - static_cast<float>(i) * 185, 600, 150);
    }
    menu.SetParts(*column[0], *column[1], *column[2], *column[3]);
    components.pauseMenu = &menu;
}
} // namespace

void GameplayScene::Register(Engine::SceneManager& scenes, Options options)
{
    // The options are captured by value, since the build function can run long after this call has
    // returned.
    scenes.Register(kName, [options](Engine::Scene& scene) { Build(scene, options); });
}

void GameplayScene::Build(Engine::Scene& scene, Options options)
{
    // The context and the installer share this root. Nothing is bound yet: until the installers
    // run, the code here can only create objects and remember pointers to them.
    Engine::GameObject& root = scene.CreateObject("GameplayContext");
    auto& context = root.AddComponent<Engine::SceneContext>();
    auto& installer = root.AddComponent<GameplayInstaller>();
    GameplaySceneInstaller::Components components;

    AddCamera(scene);
    Engine::GameObject& field = scene.CreateObject("Field");
    auto& fieldRenderer = field.AddComponent<Engine::SpriteRenderer>();
    fieldRenderer.SetSortingOrder(kFieldOrder);
    field.AddComponent<ContrastSprite>().SetSprites(fieldRenderer, SpriteFrom(kFieldSprite),
                                                    SpriteFrom(kHighContrastFieldSprite));
    Orbix& eye = AddEye(scene, components.skinChangers);
    // Empty parents for what the pools and the effects template make later, which keeps those
    // objects apart from the fixed ones.
    Engine::GameObject& enemies = scene.CreateObject("Enemies");
    Engine::GameObject& explosions = scene.CreateObject("Explosions");
    Engine::GameObject& comboLabels = scene.CreateObject("ComboLabels");
    Engine::GameObject& sfx = scene.CreateObject("Sfx");

    // The touch surface under the whole field; the canvas's buttons take their presses first.
    Engine::GameObject& surface = scene.CreateObject("ClickableArea");
    // The keyboard tap, the eye's pulse and the replay installer below all use this one input
    // system, so they work from the same taps.
    components.input = &surface.AddComponent<InputSystem>();
    components.clickableArea = &surface.AddComponent<ClickableArea>();
    surface.AddComponent<KeyboardTap>().SetInputSystem(components.input);
    eye.GetGameObject().AddComponent<TapPulse>().Listen(*components.input);

    // The top row sits below the banner strip that play shows.
    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, "Hud", 10);
    Engine::RectTransform& hud = canvas.Root();
    components.infoScreen = &canvas.GetGameObject().AddComponent<InfoScreen>();
    // A copy of the pointer for the pause button's handler, which lives on after the components
    // have been moved away.
    InfoScreen* info = components.infoScreen;
    components.backKeyPause = &canvas.GetGameObject().AddComponent<BackKeyPause>();
    components.restartKey = &canvas.GetGameObject().AddComponent<RestartKey>();

    Engine::RectTransform& scoreRect = PlaceAt(Engine::UiFactory::CreateRect(scene, "Score", hud), 540, 1675, 600, 120);
    Engine::Text& scoreText = AddText(scene, scoreRect, "ScoreText", "Score: 0", 64, kText);
    scoreText.SetBold(true);
    ScoreView& scoreView = scoreRect.GetGameObject().AddComponent<ScoreView>(scoreText);
    Engine::RectTransform& titleRect = PlaceAt(Engine::UiFactory::CreateRect(scene, "Title", hud), 540, 1565, 800, 70);
    components.title = &titleRect.GetGameObject().AddComponent<RunTitle>(AddText(scene, titleRect, "TitleText", "", 40, kDimText));

    Engine::Button& pause = AddButton(scene, hud, "Pause", "II", 110, 1675, 140, 140, kButton);
    pause.OnClick.Add([info] { info->Pause(); });
    // Shown in Setup and Play alone, so this button cannot pause a run that is over.
    DependOnPhase(pause.GetGameObject(), GameplayPhase::Setup | GameplayPhase::Play, components.phaseDependents);
    components.musicToggle = &AddMusicSwitch(scene, hud);

    Engine::RectTransform& hintRect = PlaceAt(Engine::UiFactory::CreateRect(scene, "Hint", hud), 540, 250, 1000, 200);
    AddText(scene, hintRect, "HintText", "Tap to start\nEach tap turns the eye\nlet the gold in, keep the red out", 44,
            kDimText);
    DependOnPhase(hintRect.GetGameObject(), GameplayPhase::Setup, components.phaseDependents);
    // The count back in stands over the eye, where the player's gaze is when the run goes on.
    Engine::RectTransform& countRect = PlaceAt(Engine::UiFactory::CreateRect(scene, "CountIn", hud), 540, 1300, 400, 300);
    Engine::Text& countText = AddText(scene, countRect, "CountInText", "3", 240, kText);
    countText.SetBold(true);
    // Counting and showing are split: the count-in sits on the scene's root, its view on the HUD
    // rectangle that holds the text.
    components.countIn = &root.AddComponent<ResumeCountIn>();
    components.countInView = &countRect.GetGameObject().AddComponent<CountInView>(countText);
    // A watched replay pauses where its player paused, never where its watcher looks away.
    if (!options.playback)
        components.interruptionPause = &canvas.GetGameObject().AddComponent<InterruptionPause>();

    // The reward view waits for the game-over screen to show what was unlocked.
    Engine::UiImage& rewardImage = Engine::UiFactory::CreateImage(scene, "Reward", hud, {360, 360}, Color::White());
    PlaceAt(rewardImage.GetRectTransform(), 540, 1200, 360, 360);
    RewardView& rewardView = rewardImage.GetGameObject().AddComponent<RewardView>(rewardImage);
    rewardImage.GetGameObject().SetActive(false);

    // Under the dialogs: an enemy let in by a practice that cannot fail flashes the screen.
    Engine::UiImage& flash = Engine::UiFactory::CreateImage(scene, "PracticeFlash", hud, {}, Color::White());
    flash.GetRectTransform().Stretch();
    // Stretched over the whole HUD, the flash would otherwise catch presses meant for the buttons
    // below it.
    flash.SetRaycastTarget(false);
    flash.GetGameObject().SetActive(false);
    components.practiceFlash = &canvas.GetGameObject().AddComponent<PracticeEntryFlash>();
    components.practiceFlash->SetImage(flash);

    // Must precede BuildDialogs, whose end-of-run dialogs wait for this hold before they show.
    components.deathHold = &AddDeathHold(scene, hud);
    components.bonusLoss = &AddBonusLossMarks(scene);
    // With a script to play, the game-over dialog goes without its Watch button.
    BuildDialogs(scene, canvas.GetGameObject(), components, !options.playback);

    if (options.autoplay)
        components.bot = &scene.CreateObject("AutoplayBot").AddComponent<AutoplayBot>();

    GameplayInstaller::SceneObjects objects;
    // Both enemy templates are supplied; GameplayInstaller picks one by the gameplay mode, which
    // it settles when it installs.
    objects.normalEnemy = EnemyTemplate(context, false);
    objects.spiralEnemy = EnemyTemplate(context, true);
    objects.enemiesParent = &enemies.GetTransform();
    objects.explosion = ExplosionTemplate();
    objects.explosionsParent = &explosions.GetTransform();
    objects.comboView = ComboTemplate(context);
    objects.comboViewParent = &comboLabels.GetTransform();
    objects.eye = &eye;
    objects.scoreView = &scoreView;
    objects.rewardView = &rewardView;
    // Supplied with its parent whether or not the sound is on, as that preference is read when the
    // bindings are installed.
    objects.normalEffects = EffectsTemplate(scene, context);
    objects.sfxContainer = &sfx.GetTransform();
    // Has to be done before the context installs, as InstallBindings throws when the eye, the
    // views or the pools' parents are absent.
    installer.SetSceneObjects(std::move(objects));
    components.scoreView = &scoreView;
    components.rewardView = &rewardView;
    context.AddInstaller(installer);
    // Taken out before the move on the next line; afterwards the components are not to be read.
    InputSystem& input = *components.input;
    context.AddInstaller(std::make_unique<GameplaySceneInstaller>(std::move(components)));
    // Added after GameplayInstaller, because its queued step works on the configuration, the state
    // and the pause controller bound there.
    context.AddInstaller(std::make_unique<GameplayReplayInstaller>(input, options.playback));
    context.AddInstaller(std::make_unique<ScreenEffectsInstaller>(scene));
}
} // namespace Zarnith
