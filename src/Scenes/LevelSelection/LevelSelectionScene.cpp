/*
 * Builds the level selection: a header, two mode toggles, a progress bar, a scrolling grid and the
 * two popups for playing or practising a level. The grid starts empty; a function that makes one
 * level button goes to the installer, whose pool calls it. Presses on the toggles and Back go to
 * the controller, while the popups' own buttons call their popup. The level popup leads on to the
 * practice popup, so that one is built first. The installer is added last, when the components it
 * initializes exist.
 */
#include "Scenes/LevelSelection/LevelSelectionScene.h"

#include <functional>
#include <memory>

#include "Flow/LevelButton.h"
#include "Flow/LevelPopup.h"
#include "Flow/PracticePopup.h"
#include "Flow/LevelSelectionController.h"
#include "Flow/OverlayScreen.h"
#include "Flow/SkinCategoryButton.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/MenuLayout.h"
#include "Scenes/Common/PopupLayout.h"
#include "Scenes/Common/ScreenLook.h"
#include "Scenes/LevelList/LevelListScene.h"
#include "Scenes/LevelSelection/LevelSelectionInstaller.h"

namespace Zarnith
{
namespace
{
using namespace Engine;

// Side of a level tile, used for the tile, its children and the grid's cells. DifficultyTile
// repeats the 200 in its JSON, so the two must change together.
constexpr float kCell = 200.0f;
constexpr Color kSpiralAccent = Color::FromHex(0xB36BFF);

// A tile of the difficulty's colour with a faint inner outline (a line: little to fill).
std::shared_ptr<const Sprite> DifficultyTile(const char* color)
{
    // Doubled braces come out of the format as single ones, and only {0} takes the colour. The
    // outline runs 15 inside the tile's edge (85 of a half side of 100), cuts the corners between
    // 60 and 85, and ends on its first point to close.
    return std::make_shared<Sprite>(SpriteJson::Parse(Debug::Format(R"({{
        "Shapes": [
            {{"Shape": "RoundedRect", "Size": [200, 200], "CornerRadius": 40, "Segments": 24, "Color": "{0}"}},
            {{"Shape": "Line", "Width": 6, "Color": [1, 1, 1, 0.18],
              "Points": [[-60, -85], [60, -85], [85, -60], [85, 60], [60, 85], [-60, 85], [-85, 60], [-85, -60], [-60, -85]]}}
        ]}})", color)));
}

// Seven points, mirrored left and right: a flat base at -20, outer tips at 22 and a middle tip at
// 28.
constexpr const char* kCrownSprite = R"({
    "Shapes": [{"Shape": "Polygon", "Color": "#F2C14E",
                "Points": [[-35, -20], [35, -20], [40, 22], [18, 2], [0, 28], [-18, 2], [-40, 22]]}]
})";

// Makes one tile with no level yet, hence the name with a question mark and the empty number. The
// tile is both the click target and the owner of the LevelButton, which gets the crown, the tile
// and the number to work on.
LevelButton& MakeLevelButton(Scene& scene, RectTransform& container, const std::shared_ptr<const Sprite>& crownSprite)
{
    UiImage& tile = UiFactory::CreateImage(scene, "Level ?", container, {kCell, kCell}, Color::White());
    Button& click = tile.GetGameObject().AddComponent<Button>();
    // The number spans 20 to 150 of the tile's height and the crown 143 to 187, so a taller number
    // box would run further into the crown.
    RectTransform& numberRect =
        ScreenLook::PlaceAt(UiFactory::CreateRect(scene, "Number", tile.GetRectTransform()), kCell * 0.5f, 85, kCell, 130);
    Text& label = ScreenLook::AddText(scene, numberRect, "Label", "", 84, {0, 0, 0, 1});
    label.SetBold(true);
    UiImage& crown = UiFactory::CreateImage(scene, "Crown", tile.GetRectTransform(), {}, Color::White());
    ScreenLook::PlaceAt(crown.GetRectTransform(), kCell * 0.5f, 165, 70, 44);
    crown.SetSprite(crownSprite);
    // Keeps the crown from taking the press, which belongs to the tile below it.
    crown.SetRaycastTarget(false);
    auto& button = tile.GetGameObject().AddComponent<LevelButton>(crown.GetGameObject(), tile, label);
    // The Button and the LevelButton sit on the same object, so the captured reference lives as
    // long as the click event.
    click.OnClick.Add([&button] { button.OnClick(); });
    return button;
}

// The terms of a practice, each changed by a pair of buttons, over Cancel and Start.
PracticePopup& AddPracticePopup(Scene& scene)
{
    PopupLayout::Parts parts = PopupLayout::Build(scene, "PracticePopup", {920, 1100});
    auto& popup = parts.root->AddComponent<PracticePopup>();
    PopupLayout::Attach(popup, parts);
    // The three lines made below take the place of the standard message, which would otherwise lie
    // among them.
    parts.message->GetGameObject().SetActive(false);
    RectTransform& panel = *parts.panel;
    // Adds a text line across the panel: centred on 460, half of the 920 wide panel, and 860 wide,
    // which leaves 30 on each side.
    const auto line = [&](const char* name, float y, float size) -> Text& {
        RectTransform& rect = ScreenLook::PlaceAt(UiFactory::CreateRect(scene, name, panel), 460, y, 860, 80);
        return ScreenLook::AddText(scene, rect, std::string(name) + "Text", "", size, ScreenLook::kText);
    };
    // Adds a button 120 high with its centre at x and y. The handler is taken by value and moved
    // into the click event, since it must outlive this function.
    const auto button = [&](const char* name, const char* label, float x, float y, float width,
                            std::function<void()> press) {
        Button& made = ScreenLook::AddButton(scene, panel, name, label, {width, 120}, ScreenLook::kButton);
        ScreenLook::PlaceAt(made.GetGameObject().GetTransformAs<RectTransform>(), x, y, width, 120);
        made.OnClick.Add(std::move(press));
    };
    // The lines are made before the buttons. Speed shares its height with the - and + buttons,
    // which cover 60 to 200 and 720 to 860, so its text has the space from 200 to 720.
    PracticePopup::Labels labels{parts.title, &line("Bars", 880, 44), &line("Speed", 600, 48), &line("Terms", 330, 40)};
    // Two pairs in one row: From covers 30 to 230 and 240 to 440, To covers 480 to 680 and 690 to
    // 890. The wider gap of 40 in the middle keeps the pairs apart. Each press passes a step of
    // one down or up, and the popup decides what it does with it.
    button("PracticeFromDown", "< From", 130, 760, 200, [&popup] { popup.MoveFrom(-1); });
    button("PracticeFromUp", "From >", 340, 760, 200, [&popup] { popup.MoveFrom(1); });
    button("PracticeToDown", "< To", 580, 760, 200, [&popup] { popup.MoveTo(-1); });
    button("PracticeToUp", "To >", 790, 760, 200, [&popup] { popup.MoveTo(1); });
    button("PracticeSpeedDown", "-", 130, 600, 140, [&popup] { popup.ChangeSpeed(-1); });
    button("PracticeSpeedUp", "+", 790, 600, 140, [&popup] { popup.ChangeSpeed(1); });
    button("ToggleNoFail", "No fail", 250, 450, 380, [&popup] { popup.ToggleNoFail(); });
    button("ToggleLoop", "Loop", 670, 450, 380, [&popup] { popup.ToggleLoop(); });
    PopupLayout::AddButton(parts, "Cancel", "Cancel", false).OnClick.Add([&popup] { popup.Hide(); });
    PopupLayout::AddButton(parts, "StartPractice", "Start", true).OnClick.Add([&popup] { popup.StartPractice(); });
    // The back button does the same as Cancel: it hides the popup and starts nothing.
    popup.BackButtonPressed.Add([&popup] { popup.Hide(); });
    popup.SetParts(labels);
    return popup;
}

// Asks what to do with the chosen level: play it or go on to practise it. The handler keeps a
// reference to the practice popup, so both must live in the same scene.
LevelPopup& AddLevelPopup(Scene& scene, LevelSelectionController& controller, PracticePopup& practice)
{
    PopupLayout::Parts parts = PopupLayout::Build(scene, "LevelPopup", {920, 820});
    auto& popup = parts.root->AddComponent<LevelPopup>();
    PopupLayout::Attach(popup, parts);
    popup.SetParts(controller, *parts.title, *parts.message);
    PopupLayout::AddButton(parts, "Cancel", "Cancel", false).OnClick.Add([&popup] { popup.Hide(); });
    PopupLayout::AddButton(parts, "Play", "Play", true).OnClick.Add([&popup] { popup.Play(); });
    // Last, so the keys still go from Cancel to Play as they always did; its longer word on one line.
    Button& practiceButton = PopupLayout::AddButton(parts, "Practice", "Practice", false);
    // Relies on the button having a Text somewhere below it, as the result is used directly.
    practiceButton.GetGameObject().GetComponentInChildren<Text>(true)->SetFontSize(50);
    practiceButton.OnClick.Add([&popup, &practice] {
        // There may be no chosen button, or a button with no level; the press then does nothing
        // and the popup stays open.
        if (popup.GetLevelButton() == nullptr || popup.GetLevelButton()->GetLevel() == nullptr)
            return;
        // Hidden first so the two popups are not open together. The chosen button is read again
        // afterwards, so Hide must not clear it.
        popup.Hide();
        practice.Show(*popup.GetLevelButton()->GetLevel());
    });
    popup.BackButtonPressed.Add([&popup] { popup.Hide(); });
    return popup;
}
} // namespace

void LevelSelectionScene::Register(SceneManager& scenes) { scenes.Register(kName, &LevelSelectionScene::Build); }

void LevelSelectionScene::Build(Scene& scene)
{
    // Two dozen rounded tiles are costly to fill and stand still nearly always.
    Canvas& canvas = MenuLayout::CreateRetainedScreen(scene, "LevelSelection");
    RectTransform& root = canvas.Root();
    Button& back = MenuLayout::AddHeader(scene, root, "Levels");

    // The toggles cover 60 to 530 and 550 to 1020, in line with the progress bar below, which also
    // runs from 60 to 1020.
    SkinCategoryButton& normal =
        MenuLayout::AddToggle(scene, root, "SelectNormalMode", "Normal", {295, 1640}, {470, 140}, ScreenLook::kAccent);
    SkinCategoryButton& spiral =
        MenuLayout::AddToggle(scene, root, "SelectSpiralMode", "Spiral", {785, 1640}, {470, 140}, kSpiralAccent);
    // The players' levels: a tab of their own in the header, over this screen.
    Button& mine = ScreenLook::AddButton(scene, root, "MyLevels", "My levels", {300, 140}, ScreenLook::kButton);
    ScreenLook::PlaceAt(mine.GetGameObject().GetTransformAs<RectTransform>(), 470, 1800, 300, 140);
    mine.OnClick.Add([] { OverlayScreen::Open(LevelListScene::kMine); });
    ProgressBar& progress = MenuLayout::AddProgressBar(scene, root, {540, 1490}, 960, ScreenLook::kGold);

    // The view covers x 40 to 1040 and y 30 to 1420, just under the progress bar at 1490.
    RectTransform& content = MenuLayout::AddScrollView(scene, root, {540, 725}, {1000, 1390});
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({kCell, kCell});
    grid.SetSpacing({40, 30});
    // Four cells of 200, three gaps of 40 and 20 of padding on each side make 960, which fits the
    // view's 1000. Six rows need 6 x 200 + 5 x 30 + 40 = 1390, exactly the view's height, so 24
    // levels show without scrolling.
    grid.SetColumnCount(4);
    grid.SetPadding({20, 20, 20, 20});
    grid.SetChildAlignment(HorizontalAlignment::Center);
    // Lets the content grow with its rows: a 25th level adds a seventh row of 230 and makes the
    // content 1620 high, more than the view.
    grid.SetFitContentHeight(true);

    GameObject& controllerObject = scene.CreateObject("LevelSelectionController");
    // The popup needs the controller and the controller needs the popup, so the controller is made
    // without one and gets it through SetPopup below.
    LevelSelectionController::Views views{&normal, &spiral, nullptr, &progress, &content};
    auto& controller = controllerObject.AddComponent<LevelSelectionController>(views);
    PracticePopup& practice = AddPracticePopup(scene);
    LevelPopup& popup = AddLevelPopup(scene, controller, practice);
    controller.SetPopup(popup);
    back.OnClick.Add([&controller] { controller.Back(); });
    // AddToggle returns the SkinCategoryButton, so the click event is fetched from the Button on
    // the same object.
    normal.GetGameObject().GetComponent<Button>()->OnClick.Add([&controller] { controller.SelectNormalMode(); });
    spiral.GetGameObject().GetComponent<Button>()->OnClick.Add([&controller] { controller.SelectSpiralMode(); });

    LevelSelectionInstaller::Objects objects;
    objects.scene = &scene;
    objects.controller = &controller;
    objects.popup = &popup;
    objects.practicePopup = &practice;
    objects.progressBar = &progress;
    objects.normalModeButton = &normal;
    objects.spiralModeButton = &spiral;
    objects.levelSettings.FirstHardId = 8;
    objects.levelSettings.FirstImpossibleId = 16;
    // Each difficulty's tile is parsed once here and shared through the settings, not built again
    // for each button.
    objects.levelSettings.Easy = DifficultyTile("#3DDC97");
    objects.levelSettings.Hard = DifficultyTile("#F2B134");
    objects.levelSettings.Impossible = DifficultyTile("#F2545B");
    objects.levelSettings.CompleteColor = Color::White();
    // One crown sprite serves all the buttons; the function below holds it by shared pointer, so
    // it lasts as long as buttons can still be made.
    auto crown = std::make_shared<Sprite>(SpriteJson::Parse(kCrownSprite));
    // Scene and content are held by reference, so the function may only be called while this scene
    // is alive.
    objects.makeButton = [&scene, &content, crown]() -> LevelButton& { return MakeLevelButton(scene, content, crown); };

    auto& context = scene.CreateObject("SceneContext").AddComponent<SceneContext>();
    // The objects are moved into the installer and must not be used here afterwards.
    context.AddInstaller(std::make_unique<LevelSelectionInstaller>(std::move(objects)));
}
} // namespace Zarnith
