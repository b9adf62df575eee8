/*
 * Builds the settings screen: stepper rows for volumes and timing offsets, on/off switches, and a
 * popup for the control keys. A row gives the controller a text and a function that describes the
 * current value; a press changes the setting and then calls Refresh, so the row shows what is
 * stored and keeps no copy of its own. The values live behind static Preferences functions, except
 * fullscreen, which is read from and set on the window. Rows have to be added after the controller
 * is made, and the order of creation matters for moving through them by keys.
 */
#include "Scenes/Settings/SettingsScene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "Flow/ControlsPopup.h"
#include "Flow/OverlayScreen.h"
#include "Flow/SettingsController.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/FocusScope.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/Engine/Window.h"
#include "Scenes/Common/MenuLayout.h"
#include "Scenes/Common/PopupLayout.h"
#include "Scenes/Common/ScreenEffectsInstaller.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
namespace
{
using namespace Engine;

// Rows are 1000 by 140 and the coordinates of their parts are relative to the row. A control 130
// high, centred at 70, leaves 5 above and below.
constexpr float kRowWidth = 1000.0f;
constexpr float kRowHeight = 140.0f;
constexpr float kControlSize = 130.0f;
constexpr float kToggleWidth = 260.0f;

// Bundles what the row helpers need. It is a local of Build, so callbacks must not capture it; the
// helpers take the controller reference out of it first and capture that.
struct Placement
{
    Scene& scene;
    RectTransform& root;
    SettingsController& controller;
};

// The label sits higher when a level bar runs under it.
RectTransform& AddRowPanel(Placement& at, const std::string& name, std::string_view label, float y, bool withBar = false)
{
    UiImage& panel = ScreenLook::AddRoundedImage(at.scene, at.root, name + "Row", {kRowWidth, kRowHeight}, ScreenLook::kPanel);
    // The panel is just a backdrop, so it stays out of press handling and leaves that to the
    // controls on it.
    panel.SetRaycastTarget(false);
    RectTransform& rect = ScreenLook::PlaceAt(panel.GetRectTransform(), 540, y, kRowWidth, kRowHeight);
    // Centred at 300 and 520 wide, the label runs from 40 to 560 in the row.
    RectTransform& labelRect = ScreenLook::PlaceAt(UiFactory::CreateRect(at.scene, "Label", rect), 300, withBar ? 80 : 70, 520, 70);
    ScreenLook::AddText(at.scene, labelRect, "LabelText", label, 46, ScreenLook::kText).SetAlignment(TextAlignment::Left);
    return rect;
}

// The text starts empty and gets its content from the row's describe function. Right alignment
// keeps the last digit in place as the number grows; for a stepper (x 600, width 230) the right
// edge is 715, 10 short of the first button at 725.
Text& AddValueText(Placement& at, RectTransform& row, float x, float width)
{
    RectTransform& rect = ScreenLook::PlaceAt(UiFactory::CreateRect(at.scene, "Value", row), x, 70, width, 90);
    Text& text = ScreenLook::AddText(at.scene, rect, "ValueText", "", 52, ScreenLook::kGold);
    text.SetAlignment(TextAlignment::Right);
    text.SetBold(true);
    return text;
}

// The position is the control's centre, and the height is fixed, so a caller chooses just the
// horizontal place and width.
Button& AddControl(Placement& at, RectTransform& row, std::string name, std::string_view label, float x, float width,
                   const Color& color)
{
    Button& button = ScreenLook::AddButton(at.scene, row, std::move(name), label, {width, kControlSize}, color);
    ScreenLook::PlaceAt(button.GetGameObject().GetTransformAs<RectTransform>(), x, kRowHeight * 0.5f, width,
                        kControlSize);
    return button;
}

// A value with a "-" and a "+" button; Left and Right on either change it too.
void AddStepper(Placement& at, const std::string& name, std::string_view label, float y,
                std::function<void(int)> step, std::function<std::string()> describe,
                std::function<float()> share = {})
{
    // An empty share function means a row without a level bar, as the offset rows have.
    RectTransform& row = AddRowPanel(at, name, label, y, static_cast<bool>(share));
    SettingsController::Row shown{&AddValueText(at, row, 600, 230), std::move(describe), nullptr, std::move(share)};
    // The parameter was moved into the row above, so the test has to read the row's member; the
    // moved-from function can no longer be relied on.
    if (shown.share)
    {
        // A thin level bar under the label.
        UiImage& track = ScreenLook::AddRoundedImage(at.scene, row, "Track", {420, 14}, ScreenLook::kPanelEdge);
        ScreenLook::PlaceAt(track.GetRectTransform(), 250, 32, 420, 14);
        track.SetRaycastTarget(false);
        // The level fills the track's rectangle and uses a sprite of the same size, 420 by 14,
        // with a corner radius of 7, half the height, so its ends are round. The controller
        // receives it together with the share function that gives the fraction.
        shown.level = &UiFactory::CreateImage(at.scene, "Level", track.GetRectTransform(), {}, ScreenLook::kAccent);
        shown.level->GetRectTransform().Stretch();
        shown.level->SetSprite(ScreenLook::RoundedSprite({420, 14}, 7));
        shown.level->SetRaycastTarget(false);
    }
    // The row is moved away here, so its level pointer has to be set before this line.
    at.controller.AddRow(std::move(shown));
    SettingsController& controller = at.controller;
    // The change comes before Refresh, or the row would show the old value. The lambda is copied
    // into both buttons' events, so it owns its step function and needs nothing local to this
    // call.
    const auto steps = [step = std::move(step), &controller](int count) {
        step(count);
        controller.Refresh();
    };
    // The two centres put the buttons at 725 to 855 and 870 to 1000, the second flush with the
    // row's right end.
    for (const auto& [suffix, text, x, direction] :
         {std::tuple{"Down", "\xE2\x88\x92", 790.0f, -1}, std::tuple{"Up", "+", 935.0f, 1}})
    {
        Button& button = AddControl(at, row, name + suffix, text, x, kControlSize, ScreenLook::kButton);
        // A click always steps by this button's own direction, while OnStep passes on the count it
        // receives. That is why Right on the lowering button still raises the value.
        button.OnClick.Add([steps, direction = direction] { steps(direction); });
        button.OnStep.Add(steps);
    }
}

// An on/off switch: a press flips it, Left turns it off and Right on.
void AddSwitch(Placement& at, const std::string& name, std::string_view label, float y, std::function<bool()> get,
               std::function<void(bool)> set)
{
    RectTransform& row = AddRowPanel(at, name, label, y);
    Button& button = AddControl(at, row, "Toggle" + name, "", 862, kToggleWidth, ScreenLook::kButton);
    // The button was made with an empty label, and its text child is taken over as the row's value
    // text. This relies on the button having a text below it and an image on its own object, since
    // both are dereferenced directly.
    Text& state = *button.GetGameObject().GetComponentInChildren<Text>(true);
    state.SetBold(true);
    UiImage& background = *button.GetGameObject().GetComponent<UiImage>();
    SettingsController& controller = at.controller;
    // The text row also repaints the switch: the accent while on.
    controller.AddRow({&state, [get, &background] {
                           const bool on = get();
                           background.SetColor(on ? ScreenLook::kAccent : ScreenLook::kButton);
                           return std::string(on ? "On" : "Off");
                       }});
    // The state is read at the moment of the press, so the flip is right even if the setting was
    // changed elsewhere since the last refresh.
    button.OnClick.Add([get, set, &controller] {
        set(!get());
        controller.Refresh();
    });
    // Only the sign counts: 1 sets on and -1 sets off, whatever the state was, so a second Right
    // leaves the switch on.
    button.OnStep.Add([set, &controller](int direction) {
        set(direction > 0);
        controller.Refresh();
    });
}

void AddSectionTitle(Placement& at, std::string_view title, float y)
{
    RectTransform& rect = ScreenLook::PlaceAt(UiFactory::CreateRect(at.scene, "Section", at.root), 540, y, kRowWidth - 40, 56);
    Text& text = ScreenLook::AddText(at.scene, rect, "SectionText", title, 38, ScreenLook::kDimText);
    text.SetAlignment(TextAlignment::Left);
    text.SetBold(true);
}

// Both sides are converted before dividing, as integer division would give 0 for anything under
// the maximum. Half the maximum gives 0.5; the result stays within 0 to 1 as long as the volume
// stays within its range.
float VolumeShare(int percent) { return static_cast<float>(percent) / static_cast<float>(Preferences::kMaxVolume); }

std::string DescribeVolume(int percent) { return std::to_string(percent); }
// Each action's keys with Add and Clear, then Reset and Close; the message line says what happened.
ControlsPopup& AddControlsPopup(Scene& scene)
{
    PopupLayout::Parts parts = PopupLayout::Build(scene, "ControlsPopup", {980, 1520}, SettingsScene::kSortingOrder + 10);
    auto& popup = parts.root->AddComponent<ControlsPopup>();
    PopupLayout::Attach(popup, parts);
    parts.title->SetText("Controls");
    // The standard message is hidden, since the key rows take up the panel and the popup has its
    // own status line further down.
    parts.message->GetGameObject().SetActive(false);
    RectTransform& panel = *parts.panel;
    // Indexed by the numeric value of the action, not by the order of the rows below, so an action
    // added to the table needs a value under kActions. Slots without a row stay null.
    std::array<Text*, ControlBindings::kActions> keys{};
    // The row's height and keys' line above its buttons: the taps' keys take three lines.
    const std::tuple<ControlAction, const char*, float, float> rows[] = {{ControlAction::Tap, "Tap", 1185, 60},
                                                                         {ControlAction::Back, "Back", 935, 40},
                                                                         {ControlAction::Pause, "Pause", 700, 40},
                                                                         {ControlAction::Restart, "Restart", 465, 40}};
    for (const auto& [action, name, rowY, keysAbove] : rows)
    {
        const float y = rowY; // clang before 16 cannot capture a structured binding in a lambda
        // For Tap the keys' box is centred at 1185 + 60 = 1245 and 150 high, so it spans 1170 to
        // 1320. The buttons, centred 80 under the row's y at 1105, span 1055 to 1155 and so clear
        // the text by 15.
        RectTransform& line = ScreenLook::PlaceAt(UiFactory::CreateRect(scene, std::string(name) + "Keys", panel), 490,
                                                  y + keysAbove, 880, 150);
        Text& text = ScreenLook::AddText(scene, line, std::string(name) + "KeysText", "", 38, ScreenLook::kText);
        text.SetWrap(true);
        keys[static_cast<std::size_t>(action)] = &text;
        // Captures by reference, which is fine because the helper is called only within this pass
        // of the loop. The press function it stores outlives the pass and so must hold its own
        // copies.
        const auto button = [&](std::string buttonName, const char* label, float x, std::function<void()> press) {
            Button& made = ScreenLook::AddButton(scene, panel, std::move(buttonName), label, {400, 100}, ScreenLook::kButton);
            ScreenLook::PlaceAt(made.GetGameObject().GetTransformAs<RectTransform>(), x, y - 80, 400, 100);
            made.OnClick.Add(std::move(press));
        };
        // A plain copy that the press functions can capture by value, for the same reason as y.
        const ControlAction bound = action;
        // Centres 270 and 710 with a width of 400 give 70 to 470 and 510 to 910: margins of 70 in
        // the 980 panel and 40 between the two.
        button(std::string("Add") + name + "Key", "Add a key", 270, [&popup, bound] { popup.AddKeyTo(bound); });
        button(std::string("Clear") + name, "Clear", 710, [&popup, bound] { popup.Clear(bound); });
    }
    RectTransform& statusRect = ScreenLook::PlaceAt(UiFactory::CreateRect(scene, "ControlsStatus", panel), 490, 290, 880, 60);
    Text& status = ScreenLook::AddText(scene, statusRect, "ControlsStatusText", "", 36, ScreenLook::kGold);
    PopupLayout::AddButton(parts, "ResetControls", "Reset", false).OnClick.Add([&popup] { popup.Reset(); });
    PopupLayout::AddButton(parts, "CloseControls", "Close", true).OnClick.Add([&popup] { popup.Close(); });
    // Back calls Hide where the Close button calls Close, so a change to how the popup shuts has
    // to consider both ways.
    popup.BackButtonPressed.Add([&popup] { popup.Hide(); });
    // Comes after the loop, when the key texts are filled in.
    popup.SetParts(keys, status);
    return popup;
}
} // namespace

void SettingsScene::Register(SceneManager& scenes) { scenes.Register(kName, &SettingsScene::Build); }

void SettingsScene::Build(Scene& scene)
{
    Canvas& canvas = UiFactory::CreateCanvas(scene, "SettingsCanvas", kSortingOrder);
    // Keys stay on this screen while it is up, and nothing under it takes a press.
    canvas.GetGameObject().AddComponent<FocusScope>();
    RectTransform& root = canvas.Root();
    UiImage& background = UiFactory::CreateImage(scene, "Background", root, {}, ScreenLook::kBackground);
    background.GetRectTransform().Stretch();
    Button& back = MenuLayout::AddHeader(scene, root, "Settings");

    auto& overlay = canvas.GetGameObject().AddComponent<OverlayScreen>();
    auto& controller = canvas.GetGameObject().AddComponent<SettingsController>();
    // The Back button goes through the controller and not straight to the overlay, so the
    // controller needs the overlay before a press can arrive.
    controller.SetOverlay(overlay);
    back.OnClick.Add([&controller] { controller.Back(); });
    Placement at{scene, root, controller};

    // Heights are set by hand. The first row's centre lies 85 under its section title (1690 to
    // 1605) and later rows follow 150 apart, which leaves 10 between panels. Inserting a row means
    // moving everything below it.
    AddSectionTitle(at, "SOUND", 1690);
    // The step functions are static, which is what lets them be stored as plain functions of a
    // count. The two lambdas read the preference anew whenever they are called.
    AddStepper(at, "MusicVolume", "Music volume", 1605, &SettingsController::StepMusicVolume,
               [] { return DescribeVolume(Preferences::MusicVolume()); },
               [] { return VolumeShare(Preferences::MusicVolume()); });
    AddStepper(at, "EffectsVolume", "Effects volume", 1455, &SettingsController::StepEffectsVolume,
               [] { return DescribeVolume(Preferences::EffectsVolume()); },
               [] { return VolumeShare(Preferences::EffectsVolume()); });

    AddSectionTitle(at, "TIMING", 1345);
    AddStepper(at, "InputOffset", "Input offset", 1260, &SettingsController::StepInputOffset,
               [] { return SettingsController::DescribeOffset(Preferences::InputOffset()); });
    AddStepper(at, "AudioOffset", "Audio offset", 1110, &SettingsController::StepAudioOffset,
               [] { return SettingsController::DescribeOffset(Preferences::AudioOffset()); });
    AddStepper(at, "VisualOffset", "Visual offset", 960, &SettingsController::StepVisualOffset,
               [] { return SettingsController::DescribeOffset(Preferences::VisualOffset()); });
    Button& recalibrate = ScreenLook::AddButton(scene, root, "Recalibrate", "Recalibrate", {560, 130}, ScreenLook::kAccent);
    ScreenLook::PlaceAt(recalibrate.GetGameObject().GetTransformAs<RectTransform>(), 540, 815, 560, 130);
    recalibrate.OnClick.Add([&controller] { controller.Recalibrate(); });
    Button& reset = ScreenLook::AddButton(scene, root, "ResetOffsets", "Reset", {190, 130}, ScreenLook::kButton);
    ScreenLook::PlaceAt(reset.GetGameObject().GetTransformAs<RectTransform>(), 935, 815, 190, 130);
    reset.OnClick.Add(&SettingsController::ResetOffsets);

    AddSectionTitle(at, "DISPLAY AND PLAY", 710);
    // The window is a service of the application, not of this scene. Reading its state directly
    // keeps the switch right when fullscreen was changed by other means and the row is refreshed.
    Window& window = Application::Current().GetService<Window>();
    AddSwitch(at, "Fullscreen", "Fullscreen", 625, [&window] { return window.IsFullscreen(); },
              [&window](bool on) { window.SetFullscreen(on); });
    AddSwitch(at, "ReducedMotion", "Reduced motion", 475, &Preferences::ReducedMotion, &Preferences::SetReducedMotion);
    AddSwitch(at, "HighContrast", "High contrast", 325, &Preferences::HighContrast, &Preferences::SetHighContrast);
    AddSwitch(at, "CountIn", "Count-in after pause", 175, &Preferences::CountInAfterPause,
              &Preferences::SetCountInAfterPause);

    // The keys of play, in the header beside Back (the rows below have no room left); last, so
    // the keys reach it after every setting.
    ControlsPopup& controls = AddControlsPopup(scene);
    Button& controlsButton = ScreenLook::AddButton(scene, root, "Controls", "Controls", {250, 110}, ScreenLook::kButton);
    ScreenLook::PlaceAt(controlsButton.GetGameObject().GetTransformAs<RectTransform>(), 445, 1800, 250, 110);
    controlsButton.OnClick.Add([&controls] { controls.Show(); });
    RectTransform& hint = ScreenLook::PlaceAt(UiFactory::CreateRect(scene, "Hint", root), 540, 55, 1000, 50);
    ScreenLook::AddText(scene, hint, "HintText", "Left and Right change the focused setting", 32, ScreenLook::kDimText);

    // The controller gets its references directly in Build and reads preferences through static
    // functions, so the context needs no installer for it, just the one for the screen effects.
    auto& context = scene.CreateObject("SettingsContext").AddComponent<SceneContext>();
    context.AddInstaller(std::make_unique<ScreenEffectsInstaller>(scene));
}
} // namespace Zarnith
