/*
 * Builds the skins screen in code and registers it with the scene manager by name. Build creates
 * the widgets first and gathers pointers to them in the Views that the controller is constructed
 * with, so the widgets must exist before it. The skin buttons are not made here: the installer
 * gets a factory callback that builds one when given the ring and padlock sprites. Taps reach the
 * controller, the skin buttons and the popup through references captured in OnClick handlers, so
 * those components must live as long as the buttons that call them.
 */
#include "Scenes/SkinSelection/SkinSelectionScene.h"

#include <memory>

#include "Common/ImageFitter.h"
#include "Flow/SkinButton.h"
#include "Flow/SkinCategoryButton.h"
#include "Flow/SkinPopup.h"
#include "Flow/SkinSelectionController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/GridLayoutGroup.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/Toggle.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/MenuLayout.h"
#include "Scenes/Common/PopupLayout.h"
#include "Scenes/Common/ScreenLook.h"
#include "Scenes/Common/UnlockBurst.h"
#include "Scenes/SkinSelection/SkinSelectionInstaller.h"

namespace Zarnith
{
namespace
{
using namespace Engine;

// Two columns of 420 with 60 between them and 20 of padding on either side take 940 of the scroll
// view's 1000 width.
constexpr float kCell = 420.0f;
// One accent per kind, in the order of the toggles.
constexpr std::array<Color, 4> kKindAccents = {Color::FromHex(0x2F7DF6), Color::FromHex(0xF2B134),
                                               Color::FromHex(0x3DDC97), Color::FromHex(0xF2545B)};

SkinButton& MakeSkinButton(Scene& scene, RectTransform& grid, const std::shared_ptr<const Sprite>& ring,
                           const std::shared_ptr<const Sprite>& padlock)
{
    UiImage& tile = ScreenLook::AddRoundedImage(scene, grid, "Skin ?", {kCell, kCell}, ScreenLook::kButton);
    // Hidden until the pool gives it a skin, so its picture is fitted once it has one.
    tile.GetGameObject().SetActive(false);
    Button& click = tile.GetGameObject().AddComponent<Button>();

    RectTransform& frame = UiFactory::CreateRect(scene, "Picture", tile.GetRectTransform());
    // Insets of 70 on every side leave the picture a 280 by 280 area inside the 420 tile. The
    // fitter works on a child of this frame, so the frame's own size stays fixed.
    frame.Stretch({70, 70}, {70, 70});
    UiImage& picture = UiFactory::CreateImage(scene, "Image", frame, {}, Color::White());
    picture.GetRectTransform().Stretch();
    // The images laid over the tile take no raycasts, so a tap anywhere on it lands on the tile,
    // which holds the Button.
    picture.SetRaycastTarget(false);
    picture.GetGameObject().AddComponent<Moltrask::ImageFitter>().SetFit(Moltrask::ImageFitter::FitMode::ShowAll);

    UiImage& mark = UiFactory::CreateImage(scene, "Selected", tile.GetRectTransform(), {}, Color::White());
    mark.GetRectTransform().Stretch();
    mark.SetSprite(ring);
    mark.SetRaycastTarget(false);
    // The Toggle only shows or hides the ring. It is not interactable, so a tap goes through the
    // Button and cannot flip the selection by itself.
    Toggle& toggle = tile.GetGameObject().AddComponent<Toggle>();
    toggle.SetOverlay(&mark);
    toggle.SetInteractable(false);

    UiImage& lock = ScreenLook::AddRoundedImage(scene, tile.GetRectTransform(), "Lock", {kCell, kCell},
                                                ScreenLook::kDim.WithAlpha(0.7f));
    lock.GetRectTransform().Stretch();
    lock.SetRaycastTarget(false);
    UiImage& padlockImage = UiFactory::CreateImage(scene, "Padlock", lock.GetRectTransform(), {}, Color::White());
    // Half a cell is 210 both ways, the centre of the tile. As a child of the dimming layer, the
    // padlock shows and hides with it.
    ScreenLook::PlaceAt(padlockImage.GetRectTransform(), kCell * 0.5f, kCell * 0.5f, 120, 130);
    padlockImage.SetSprite(padlock);
    padlockImage.SetRaycastTarget(false);

    // The sparks of the other skin moments, drawn in onto the tile just chosen.
    UnlockBurst::Shape sparks;
    // With a 420 cell the radii are 294 and 126. The tile's half side is 210, so the outer ring
    // lies outside its edges and almost reaches its corners.
    sparks.outerRadius = kCell * 0.7f;
    sparks.innerRadius = kCell * 0.3f;
    sparks.burstCount = 40;
    // 30 a second for 0.4 s adds about 12 sparks to the burst of 40, which stays under the limit
    // of 64.
    sparks.rate = 30.0f;
    sparks.emitSeconds = 0.4f;
    sparks.maxParticles = 64;
    Engine::GameObject& burst = UnlockBurst::Build(scene, tile.GetRectTransform(), "Burst", sparks);
    burst.GetTransformAs<RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});

    SkinButton::Parts parts{burst.GetComponent<ParticleSystem>(), &toggle, &picture, &lock.GetGameObject()};
    auto& button = tile.GetGameObject().AddComponent<SkinButton>(parts);
    // Connected last, because the handler needs the SkinButton and that needs all its parts
    // finished.
    click.OnClick.Add([&button] { button.OnClick(); });
    return button;
}

SkinPopup& AddSkinPopup(Scene& scene)
{
    PopupLayout::Parts parts = PopupLayout::Build(scene, "SkinPopup", {920, 1100});
    auto& popup = parts.root->AddComponent<SkinPopup>();
    PopupLayout::Attach(popup, parts);
    parts.title->SetText("Locked");

    UiImage& picture = MenuLayout::AddFittedPicture(scene, *parts.panel, 220, 280);
    // The description sits between the picture and the progress row.
    parts.message->GetRectTransform().ParentRect()->Stretch({60, 400}, {60, 540});

    RectTransform& row = UiFactory::CreateRect(scene, "ProgressRow", *parts.panel);
    // Anchored to the panel's bottom edge and 120 narrower than the panel, so 800 wide in a panel
    // of 920. It spans 260 to 370 above the edge, 30 below the message area that begins at 400.
    row.Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 260}, {-120, 110});
    UiImage& rowBackground = ScreenLook::AddRoundedImage(scene, row, "RowBackground", {800, 110}, ScreenLook::kButton);
    rowBackground.GetRectTransform().Stretch();
    Text& progress = ScreenLook::AddText(scene, row, "ProgressLabel", "", 56, ScreenLook::kGold);
    progress.SetBold(true);

    // The row's object is passed besides its label, so that background and text can be shown or
    // hidden together.
    popup.SetParts({&picture, parts.message, &progress, &row.GetGameObject()});
    PopupLayout::AddButton(parts, "Cancel", "Close", true).OnClick.Add([&popup] { popup.Hide(); });
    popup.BackButtonPressed.Add([&popup] { popup.Hide(); });
    return popup;
}
} // namespace

void SkinSelectionScene::Register(SceneManager& scenes) { scenes.Register(kName, &SkinSelectionScene::Build); }

void SkinSelectionScene::Build(Scene& scene)
{
    Canvas& canvas = MenuLayout::CreateScreen(scene, "SkinSelection");
    RectTransform& root = canvas.Root();
    Button& back = MenuLayout::AddHeader(scene, root, "Skins");

    SkinSelectionController::Views views;
    for (std::size_t i = 0; i < SkinSelectionController::kKinds.size(); ++i)
    {
        const std::string kind(ToString(SkinSelectionController::kKinds[i]));
        // The kind's name serves as both object name and caption. The centres fall at 165, 415,
        // 665 and 915, leaving 20 between toggles 230 wide. The accent is picked by the same
        // index, so kKindAccents needs an entry for each of kKinds.
        views.categoryButtons[i] = &MenuLayout::AddToggle(scene, root, kind, kind, {165 + 250.0f * i, 1640}, {230, 140},
                                                          kKindAccents[i]);
    }
    views.progressBar = &MenuLayout::AddProgressBar(scene, root, {540, 1490}, 960, ScreenLook::kGold);
    RectTransform& content = MenuLayout::AddScrollView(scene, root, {540, 725}, {1000, 1390});
    auto& grid = content.GetGameObject().AddComponent<GridLayoutGroup>();
    grid.SetCellSize({kCell, kCell});
    grid.SetSpacing({60, 50});
    grid.SetColumnCount(2);
    grid.SetPadding({20, 20, 20, 20});
    grid.SetChildAlignment(HorizontalAlignment::Center);
    // The content's height follows the number of rows, which gives the scroll view its range.
    grid.SetFitContentHeight(true);
    views.buttonsContainer = &content;
    views.popup = &AddSkinPopup(scene);

    auto& controller = scene.CreateObject("SkinSelectionController").AddComponent<SkinSelectionController>(views);
    back.OnClick.Add([&controller] { controller.Back(); });
    // A second loop, since the controller could only be made once the views were filled in. The
    // kind is captured by value because the handler outlives the loop, and the Button is expected
    // on the toggle's own object.
    for (std::size_t i = 0; i < SkinSelectionController::kKinds.size(); ++i)
        views.categoryButtons[i]->GetGameObject().GetComponent<Button>()->OnClick.Add(
            [&controller, kind = SkinSelectionController::kKinds[i]] { controller.SelectSkinCategory(kind); });

    SkinSelectionInstaller::Objects objects;
    objects.scene = &scene;
    objects.controller = &controller;
    objects.popup = views.popup;
    // Scene and content are captured by reference, so the factory may only be called while this
    // scene exists.
    objects.makeButton = [&scene, &content](const std::shared_ptr<const Sprite>& ring,
                                            const std::shared_ptr<const Sprite>& padlock) -> SkinButton& {
        return MakeSkinButton(scene, content, ring, padlock);
    };
    auto& context = scene.CreateObject("SceneContext").AddComponent<SceneContext>();
    context.AddInstaller(std::make_unique<SkinSelectionInstaller>(std::move(objects)));
}
} // namespace Zarnith
