/*
 * Builds the shared pieces of the menu screens as scene objects. Most methods create a rectangle
 * under a given parent, set its anchors, add images or texts in the ScreenLook colours and return
 * the component the caller goes on to fill or wire. Nothing is kept between calls; all state lives
 * in the scene. A screen's camera and canvas come first, because the other pieces need a parent
 * under that canvas. Click sounds come last, because the scene-wide pass reaches just the buttons
 * that exist when it runs.
 */
#include "Scenes/Common/MenuLayout.h"

#include "Audio/SfxButton.h"
#include "Common/CameraFitter.h"
#include "Common/ImageFitter.h"
#include "Flow/ProgressBar.h"
#include "Flow/SkinCategoryButton.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
using namespace Engine;

namespace
{
// Shared by both kinds of screen; returns the camera so that the retained kind can still change
// how it clears.
Camera& CreateScreenCamera(Scene& scene)
{
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetBackgroundColor(ScreenLook::kBackground);
    cameraObject.AddComponent<Moltrask::CameraFitter>().SetAspect(Moltrask::ScreenAspect::Aspect9x16);
    return camera;
}
} // namespace

Canvas& MenuLayout::CreateScreen(Scene& scene, std::string name)
{
    CreateScreenCamera(scene);
    return UiFactory::CreateCanvas(scene, std::move(name));
}

Canvas& MenuLayout::CreateRetainedScreen(Scene& scene, std::string name)
{
    // The retained canvas brings its own background colour below, so the camera's clear is
    // switched off. The two settings belong together and must change together.
    CreateScreenCamera(scene).SetClearsBackground(false);
    Canvas& canvas = UiFactory::CreateCanvas(scene, std::move(name));
    canvas.SetRetained(ScreenLook::kBackground);
    return canvas;
}

Button& MenuLayout::AddAction(Scene& scene, RectTransform& parent, const std::string& name, std::string_view label,
                              Vector2 centre, float width, const Color& color)
{
    constexpr float kHeight = 130.0f;
    // The same width and height go to AddButton and PlaceAt, so the rounded background is made for
    // the size the button really has.
    Button& button = ScreenLook::AddButton(scene, parent, name, label, {width, kHeight}, color);
    ScreenLook::PlaceAt(button.GetGameObject().GetTransformAs<RectTransform>(), centre.x, centre.y, width, kHeight);
    return button;
}

Text& MenuLayout::AddPlainText(Scene& scene, RectTransform& parent, const std::string& name, Vector2 centre,
                               float width, float size, const Color& color)
{
    // The line's box is 1.4 times the font size, so a size of 50 gets a box 70 high. The text
    // starts empty and the caller sets it through the returned reference.
    RectTransform& rect = ScreenLook::PlaceAt(UiFactory::CreateRect(scene, name, parent), centre.x, centre.y, width, size * 1.4f);
    Text& text = ScreenLook::AddText(scene, rect, name + "Text", "", size, color);
    text.SetRichText(false);
    return text;
}

Button& MenuLayout::AddHeader(Scene& scene, RectTransform& root, std::string_view title)
{
    Button& back = ScreenLook::AddButton(scene, root, "Back", "Back", {240, 140}, ScreenLook::kButton);
    // Placed for a root of 1080 by 1920: the button covers x from 50 to 290 and the title from 320
    // to 1040, both on the centre line y = 1800.
    ScreenLook::PlaceAt(back.GetGameObject().GetTransformAs<RectTransform>(), 170, 1800, 240, 140);
    RectTransform& titleRect = ScreenLook::PlaceAt(UiFactory::CreateRect(scene, "Title", root), 680, 1800, 720, 140);
    Text& text = ScreenLook::AddText(scene, titleRect, "TitleText", title, 88, ScreenLook::kText);
    text.SetAlignment(TextAlignment::Right);
    text.SetBold(true);
    return back;
}

SkinCategoryButton& MenuLayout::AddToggle(Scene& scene, RectTransform& parent, std::string name,
                                          std::string_view label, Vector2 centre, Vector2 size, const Color& accent)
{
    Button& button = ScreenLook::AddButton(scene, parent, std::move(name), label, size, ScreenLook::kButton);
    ScreenLook::PlaceAt(button.GetGameObject().GetTransformAs<RectTransform>(), centre.x, centre.y, size.x, size.y);
    // Relies on ScreenLook::AddButton putting the image on the button's own object and the label
    // among its children, since both pointers are dereferenced at once.
    UiImage& background = *button.GetGameObject().GetComponent<UiImage>();
    Text& text = *button.GetGameObject().GetComponentInChildren<Text>(true);
    text.SetBold(true);
    auto& toggle = button.GetGameObject().AddComponent<SkinCategoryButton>(background, text);
    // Chosen: the accent with dark text; otherwise a dark button lettered in the accent.
    toggle.SetDarkColor(accent);
    toggle.SetLightColor(ScreenLook::kButton);
    // The starting look is the unchosen one, painted directly so that it doesn't wait for the
    // toggle's first switch. Keep it equal to the light colour given above.
    background.SetColor(ScreenLook::kButton);
    text.SetColor(accent);
    return toggle;
}

ProgressBar& MenuLayout::AddProgressBar(Scene& scene, RectTransform& parent, Vector2 centre, float width,
                                        const Color& fill)
{
    constexpr float kBarHeight = 36.0f;
    constexpr float kRowHeight = 110.0f;
    RectTransform& row = ScreenLook::PlaceAt(UiFactory::CreateRect(scene, "Progress", parent), centre.x, centre.y,
                                             width, kRowHeight);
    UiImage& track = ScreenLook::AddRoundedImage(scene, row, "Track", {width, kBarHeight}, ScreenLook::kPanelEdge);
    // Anchored along the row's bottom edge: the width follows the row, and the 0 in the size adds
    // nothing to it.
    track.GetRectTransform().Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kBarHeight});
    // A radius of half the height, 18, turns the ends into half circles.
    track.SetSprite(ScreenLook::RoundedSprite({width, kBarHeight}, kBarHeight * 0.5f));
    // The fill covers the whole track and shows progress by its fill amount instead of its width,
    // so its rounded shape isn't squeezed at low values.
    UiImage& bar = UiFactory::CreateImage(scene, "Fill", track.GetRectTransform(), {}, fill);
    bar.GetRectTransform().Stretch();
    bar.SetSprite(ScreenLook::RoundedSprite({width, kBarHeight}, kBarHeight * 0.5f));
    bar.SetFillAmount(0.0f);
    bar.SetRaycastTarget(false);
    RectTransform& labelRect = UiFactory::CreateRect(scene, "ProgressLabel", row);
    // Takes what the bar leaves free of the row. Shrinking the height by 36 gives 74, and moving
    // the centre up by 18 makes the label cover 36 to 110 above the row's bottom.
    labelRect.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, kBarHeight * 0.5f}, {0, -kBarHeight});
    Text& label = ScreenLook::AddText(scene, labelRect, "Label", "", 52, ScreenLook::kText);
    label.SetAlignment(TextAlignment::Right);
    return row.GetGameObject().AddComponent<ProgressBar>(label, bar);
}

RectTransform& MenuLayout::AddScrollView(Scene& scene, RectTransform& parent, Vector2 centre, Vector2 size)
{
    RectTransform& view =
        ScreenLook::PlaceAt(UiFactory::CreateRect(scene, "ScrollView", parent), centre.x, centre.y, size.x, size.y);
    // The view catches drags between the buttons; it draws nothing.
    view.GetGameObject().AddComponent<UiImage>().SetColor({0, 0, 0, 0});
    // Clips the content to the view, since a list may be taller than the window it scrolls in.
    view.GetGameObject().AddComponent<RectMask>();
    RectTransform& content = UiFactory::CreateRect(scene, "Content", view);
    // Spans the view's width and starts with no height. The pivot is the middle, so at position 0
    // a content 800 high has its top 400 above the view's top edge.
    content.Place({0, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    view.GetGameObject().AddComponent<ScrollRect>().SetContent(&content);
    return content;
}

UiImage& MenuLayout::AddFittedPicture(Scene& scene, RectTransform& parent, float fromTop, float size)
{
    RectTransform& frame = UiFactory::CreateRect(scene, "Picture", parent);
    // The pivot is the top edge, so fromTop measures down to the frame's upper side: 200 with a
    // size of 300 covers 200 to 500 below the parent's top.
    frame.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -fromTop}, {size, size});
    UiImage& picture = UiFactory::CreateImage(scene, "PictureImage", frame, {}, Color::White());
    picture.GetRectTransform().Stretch();
    picture.SetRaycastTarget(false);
    // The fitter works on the image inside the frame, so the square stays fixed whatever sprite is
    // set later.
    picture.GetGameObject().AddComponent<Moltrask::ImageFitter>().SetFit(Moltrask::ImageFitter::FitMode::ShowAll);
    return picture;
}

void MenuLayout::WireButtonSound(Button& button, CommonSfx& sfx)
{
    // An existing component is reused, so wiring a button by itself and again in the scene-wide
    // pass doesn't leave two components answering one click.
    SfxButton* sound = button.GetGameObject().GetComponent<SfxButton>();
    if (sound == nullptr)
        sound = &button.GetGameObject().AddComponent<SfxButton>();
    sound->Initialize(sfx);
}

void MenuLayout::WireButtonSounds(Scene& scene, CommonSfx& sfx)
{
    for (Button* button : scene.FindComponents<Button>(true))
        WireButtonSound(*button, sfx);
}
} // namespace Zarnith
