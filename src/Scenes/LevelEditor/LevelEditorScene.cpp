/*
 * Lays out the level editor from top to bottom on one canvas, with name, tempo, beat grid,
 * commands and status, and ties it to its controller. The controls that the controller works on
 * are gathered in a Views struct while they are made and handed over once complete; clicks go the
 * other way, into the controller's methods. The context and its installers come last, so the
 * controller has its views before the installer that initializes it is added.
 */
#include "Scenes/LevelEditor/LevelEditorScene.h"

#include <memory>
#include <string>

#include "DeveloperTools/LevelEditorController.h"
#include "Flow/OverlayScreen.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/FocusScope.h"
#include "Platform/Engine/UI/InputField.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/MenuLayout.h"
#include "Scenes/Common/ScreenEffectsInstaller.h"
#include "Scenes/Common/ScreenLook.h"
#include "Scenes/LevelEditor/LevelEditorInstaller.h"

namespace Zarnith
{
namespace
{
using namespace Engine;

constexpr float kGridTop = 1345.0f;
// Cells are 120 high, so a step of 132 leaves 12 between rows: they run 1345, 1213, 1081 and so
// on.
constexpr float kRowStep = 132.0f;
// Both road arrays are indexed by the same road number, so their orders must agree.
constexpr float kRoadX[] = {300.0f, 500.0f, 700.0f, 900.0f};
constexpr const char* kRoadNames[] = {"A", "B", "C", "D"};

// Returns the button so that the caller can add its click handler in the same expression. The
// height is fixed at 120.
Button& AddAction(Scene& scene, RectTransform& root, const char* name, const char* label, float x, float y, float width,
                  const Color& color = ScreenLook::kButton)
{
    Button& button = ScreenLook::AddButton(scene, root, name, label, {width, 120}, color);
    ScreenLook::PlaceAt(button.GetGameObject().GetTransformAs<RectTransform>(), x, y, width, 120);
    return button;
}

Text& AddLine(Scene& scene, RectTransform& root, const std::string& name, float x, float y, float width, float size,
              const Color& color)
{
    // The box is one and a half times the font size: 48 gives a height of 72.
    RectTransform& rect = ScreenLook::PlaceAt(UiFactory::CreateRect(scene, name, root), x, y, width, size * 1.5f);
    Text& text = ScreenLook::AddText(scene, rect, name + "Text", "", size, color);
    // The level's name is the player's text: shown as it is, never read as markup.
    text.SetRichText(false);
    return text;
}

// Two objects make the field: the panel carries the InputField and is its target graphic, and an
// inset child carries the text it edits.
InputField& AddNameField(Scene& scene, RectTransform& root)
{
    UiImage& panel = ScreenLook::AddRoundedImage(scene, root, "LevelName", {1000, 120}, ScreenLook::kPanelEdge);
    ScreenLook::PlaceAt(panel.GetRectTransform(), 540, 1655, 1000, 120);
    InputField& field = panel.GetGameObject().AddComponent<InputField>();
    field.SetTargetGraphic(&panel);
    RectTransform& inset = UiFactory::CreateRect(scene, "LevelNameText", panel.GetRectTransform());
    inset.Stretch({30.0f, 25.0f}, {30.0f, 25.0f});
    Text& text = inset.GetGameObject().AddComponent<Text>();
    text.SetFontSize(56);
    text.SetColor(ScreenLook::kText);
    text.SetAlignment(TextAlignment::Left);
    // The text lies over the panel, so it stays out of hit tests and a click on it reaches the
    // panel.
    text.SetRaycastTarget(false);
    field.SetTextComponent(text);
    return field;
}
} // namespace

void LevelEditorScene::Register(SceneManager& scenes) { scenes.Register(kName, &LevelEditorScene::Build); }

void LevelEditorScene::Build(Scene& scene)
{
    Canvas& canvas = UiFactory::CreateCanvas(scene, "LevelEditorCanvas", kSortingOrder);
    canvas.GetGameObject().AddComponent<FocusScope>();
    RectTransform& root = canvas.Root();
    UiFactory::CreateImage(scene, "Background", root, {}, ScreenLook::kBackground).GetRectTransform().Stretch();
    Button& back = MenuLayout::AddHeader(scene, root, "Create");
    auto& overlay = canvas.GetGameObject().AddComponent<OverlayScreen>();
    auto& controller = canvas.GetGameObject().AddComponent<LevelEditorController>();
    // The handlers can hold references because overlay and controller are components of the canvas
    // object, not locals of Build.
    back.OnClick.Add([&overlay] { overlay.Close(); });

    LevelEditorController::Views views;
    views.overlay = &overlay;
    views.name = &AddNameField(scene, root);
    AddAction(scene, root, "Slower", "Slower", 190, 1520, 280).OnClick.Add([&controller] { controller.Slower(); });
    views.tempo = &AddLine(scene, root, "Tempo", 540, 1520, 400, 48, ScreenLook::kGold);
    AddAction(scene, root, "Faster", "Faster", 890, 1520, 280).OnClick.Add([&controller] { controller.Faster(); });

    // The grid: the four roads across, a row per beat, time running down the screen.
    for (int road = 0; road < 4; ++road)
        AddLine(scene, root, std::string("Road") + kRoadNames[road], kRoadX[road], 1425, 190, 40, ScreenLook::kDimText)
            .SetText(kRoadNames[road]);
    // Rows count from 0, while object names count from 1: row 0 holds Beat1 and CellA1.
    for (int row = 0; row < LevelEditorController::kRows; ++row)
    {
        const float y = kGridTop - kRowStep * static_cast<float>(row);
        views.beatNumbers[static_cast<std::size_t>(row)] =
            &AddLine(scene, root, "Beat" + std::to_string(row + 1), 110, y, 150, 44, ScreenLook::kDimText);
        for (int road = 0; road < 4; ++road)
        {
            // Named by road and row of the window ("CellA1" is road A, top row) for scenarios to press.
            Button& cell = ScreenLook::AddButton(scene, root, std::string("Cell") + kRoadNames[road] + std::to_string(row + 1),
                                                 "", {190, 120}, ScreenLook::kButton);
            ScreenLook::PlaceAt(cell.GetGameObject().GetTransformAs<RectTransform>(), kRoadX[road], y, 190, 120);
            // The column number itself becomes the enum value, so the columns must keep the order
            // of SpawnLocation.
            const auto location = static_cast<SpawnLocation>(road);
            // The row and location are captured by value, so each cell keeps its own after the
            // loop moves on.
            cell.OnClick.Add([&controller, row, location] { controller.PressCell(row, location); });
            // The cell's own image goes to the views, where it is found by row, then road.
            views.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(road)] =
                cell.GetGameObject().GetComponent<UiImage>();
        }
    }

    struct Action
    {
        const char* name;
        const char* label;
        void (LevelEditorController::*call)();
    };
    // Each inner list is one line of buttons from left to right. The first text names the object
    // and the second is what the player reads, so InsertBeat shows as "Add beat".
    const Action rows[][4] = {
        {{"Earlier", "Earlier", &LevelEditorController::Earlier},
         {"Later", "Later", &LevelEditorController::Later},
         {"InsertBeat", "Add beat", &LevelEditorController::InsertBeat},
         {"RemoveBeat", "Cut beat", &LevelEditorController::RemoveBeat}},
        {{"Undo", "Undo", &LevelEditorController::Undo},
         {"Redo", "Redo", &LevelEditorController::Redo},
         {"Drum", "Drum", &LevelEditorController::ToggleDrum},
         {"Save", "Save", &LevelEditorController::Save}},
    };
    for (int line = 0; line < 2; ++line)
        for (int i = 0; i < 4; ++i)
        {
            const Action& action = rows[line][i];
            // Steps of 260 with a width of 240 leave 20 between buttons: x runs 150, 410, 670,
            // 930, and the second line drops from 420 to 285.
            AddAction(scene, root, action.name, action.label, 150.0f + 260.0f * static_cast<float>(i),
                      420.0f - 135.0f * static_cast<float>(line), 240)
                .OnClick.Add([&controller, call = action.call] { (controller.*call)(); });
        }
    AddAction(scene, root, "TestPlay", "Test", 190, 150, 330, ScreenLook::kAccent).OnClick.Add([&controller] {
        controller.TestPlay();
    });
    AddAction(scene, root, "TestFromHere", "From here", 540, 150, 330, ScreenLook::kAccent).OnClick.Add([&controller] {
        controller.TestFromHere();
    });
    AddAction(scene, root, "Publish", "Share", 890, 150, 330, ScreenLook::kAccent).OnClick.Add([&controller] {
        controller.Publish();
    });
    views.status = &AddLine(scene, root, "Status", 540, 50, 1040, 32, ScreenLook::kDimText);
    // Given only now, because the status line is the last view to be made.
    controller.SetViews(views);

    auto& context = scene.CreateObject("LevelEditorContext").AddComponent<SceneContext>();
    context.AddInstaller(std::make_unique<LevelEditorInstaller>(scene, controller));
    context.AddInstaller(std::make_unique<ScreenEffectsInstaller>(scene));
}
} // namespace Zarnith
