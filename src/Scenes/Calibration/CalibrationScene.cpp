/*
 * Lays out the calibration screen as a canvas of its own and connects it to the components that
 * run it. Build makes the text lines and the round tap pad, collects pointers to them in one
 * Widgets value and hands that to the CalibrationController on the pad. The Back button closes the
 * OverlayScreen on the canvas, and Start over restarts the controller. A SceneContext with the
 * shared effects installer comes last.
 */
#include "Scenes/Calibration/CalibrationScene.h"

#include <memory>

#include "Flow/CalibrationController.h"
#include "Flow/OverlayScreen.h"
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
#include "Scenes/Common/MenuLayout.h"
#include "Scenes/Common/ScreenEffectsInstaller.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
using namespace Engine;

void CalibrationScene::Register(SceneManager& scenes) { scenes.Register(kName, &CalibrationScene::Build); }

void CalibrationScene::Build(Scene& scene)
{
    Canvas& canvas = UiFactory::CreateCanvas(scene, "CalibrationCanvas", kSortingOrder);
    // Keeps key focus on this screen's buttons, as the settings lie underneath.
    canvas.GetGameObject().AddComponent<FocusScope>();
    RectTransform& root = canvas.Root();
    UiImage& background = UiFactory::CreateImage(scene, "Background", root, {}, ScreenLook::kBackground);
    background.GetRectTransform().Stretch();
    Button& back = MenuLayout::AddHeader(scene, root, "Calibration");

    CalibrationController::Widgets widgets;
    // Makes one line of text, centred at x 540 and 1000 units wide, with y as its centre. The text
    // starts empty; only name, height, size and colour differ from line to line.
    const auto addLine = [&](const char* name, float y, float height, float size, const Color& color) -> Text& {
        RectTransform& rect = ScreenLook::PlaceAt(UiFactory::CreateRect(scene, name, root), 540, y, 1000, height);
        return ScreenLook::AddText(scene, rect, std::string(name) + "Text", "", size, color);
    };
    widgets.step = &addLine("Step", 1620, 100, 72, ScreenLook::kText);
    widgets.step->SetBold(true);
    widgets.instruction = &addLine("Instruction", 1510, 90, 42, ScreenLook::kDimText);

    // The pad lies over the screen's centre, where a tap lands; its face is what flashes.
    UiImage& ring = UiFactory::CreateImage(scene, "PadRing", root, {}, ScreenLook::kAccent);
    ring.SetSprite(ScreenLook::Disc(0.04f));
    // The ring takes no presses, so the pad alone answers them. It has the pad's centre and is 760
    // across against 700, which leaves a rim of 30 units, and it is made first so that the pad
    // draws over it.
    ring.SetRaycastTarget(false);
    ScreenLook::PlaceAt(ring.GetRectTransform(), 540, 980, 760, 760);
    UiImage& pad = UiFactory::CreateImage(scene, "TapPad", root, {}, CalibrationController::kPadColor);
    pad.SetSprite(ScreenLook::Disc());
    ScreenLook::PlaceAt(pad.GetRectTransform(), 540, 980, 700, 700);
    RectTransform& padLabel = UiFactory::CreateRect(scene, "PadLabel", pad.GetRectTransform());
    padLabel.Stretch();
    ScreenLook::AddText(scene, padLabel, "PadLabelText", "TAP", 96, ScreenLook::kPanelEdge).SetBold(true);
    widgets.flash = &pad;
    // The controller shares the pad's object, so it is found where the presses land.
    auto& controller = pad.GetGameObject().AddComponent<CalibrationController>();

    widgets.counter = &addLine("Counter", 520, 80, 56, ScreenLook::kGold);
    widgets.result = &addLine("Result", 420, 80, 48, ScreenLook::kText);
    // Handed over only now because the pointers are filled in as the lines are made; before this
    // point counter and result would still be unset.
    controller.SetWidgets(widgets);

    Button& again = ScreenLook::AddButton(scene, root, "StartOver", "Start over", {560, 140}, ScreenLook::kButton);
    ScreenLook::PlaceAt(again.GetGameObject().GetTransformAs<RectTransform>(), 540, 250, 560, 140);
    // The handler holds a reference to the component, which works as long as button and pad live
    // and die with the same scene.
    again.OnClick.Add([&controller] { controller.Restart(); });

    auto& overlay = canvas.GetGameObject().AddComponent<OverlayScreen>();
    back.OnClick.Add([&overlay] { overlay.Close(); });

    auto& context = scene.CreateObject("CalibrationContext").AddComponent<SceneContext>();
    context.AddInstaller(std::make_unique<ScreenEffectsInstaller>(scene));
}
} // namespace Zarnith
