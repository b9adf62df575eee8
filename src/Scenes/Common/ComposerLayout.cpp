/*
 * Builds the composers' common screen from the UI factory and the shared menu look, and gives back
 * pointers to the pieces a composer fills or reads. Build comes first, since AddButton hangs its
 * buttons on the root in the returned Parts. What the buttons do and what the fields show is left
 * to the caller. The pointers own nothing: they lead to components that live in the scene.
 */
#include "Scenes/Common/ComposerLayout.h"

#include "DeveloperTools/ComposerButton.h"
#include "Flow/OverlayScreen.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/FocusScope.h"
#include "Platform/Engine/UI/InputField.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/MenuLayout.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
namespace
{
constexpr Engine::Color kPaper = Engine::Color::FromHex(0xDDE2EC);
constexpr Engine::Color kInk = Engine::Color::FromHex(0x111522);

// The rounded panel carries the input field and is its target graphic; the text sits on a child of
// its own, inset from the panel's edge.
Engine::InputField& AddField(Engine::Scene& scene, Engine::RectTransform& root, std::string name, float x, float y,
                             Engine::Vector2 size, float fontSize)
{
    Engine::UiImage& panel = ScreenLook::AddRoundedImage(scene, root, name, size, kPaper);
    ScreenLook::PlaceAt(panel.GetRectTransform(), x, y, size.x, size.y);
    Engine::InputField& field = panel.GetGameObject().AddComponent<Engine::InputField>();
    field.SetTargetGraphic(&panel);
    Engine::RectTransform& inset = Engine::UiFactory::CreateRect(scene, name + "Text", panel.GetRectTransform());
    inset.Stretch({30.0f, 20.0f}, {30.0f, 20.0f});
    Engine::Text& text = inset.GetGameObject().AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetColor(kInk);
    text.SetAlignment(Engine::TextAlignment::Left);
    text.SetVerticalAlignment(Engine::VerticalAlignment::Top);
    // The text lies over the panel, so it is kept out of hit tests and a click lands on the panel
    // that has the field.
    text.SetRaycastTarget(false);
    field.SetTextComponent(text);
    return field;
}
} // namespace

ComposerLayout::Parts ComposerLayout::Build(Engine::Scene& scene, std::string_view title, std::string_view idLabel,
                                            std::string_view keyHelp)
{
    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, "ComposerCanvas", kSortingOrder);
    // The arrows and Space edit the list; Tab and Return reach the buttons.
    canvas.GetGameObject().AddComponent<Engine::FocusScope>().SetOwnsArrowsAndSpace(true);
    Parts parts;
    parts.root = &canvas.Root();
    Engine::UiFactory::CreateImage(scene, "Background", *parts.root, {}, ScreenLook::kBackground).GetRectTransform().Stretch();
    Engine::Button& back = MenuLayout::AddHeader(scene, *parts.root, title);
    // The composers' titles are longer than the menus' and would wrap at the menus' size.
    scene.Find("TitleText")->GetComponent<Engine::Text>()->SetFontSize(64);
    parts.overlay = &canvas.GetGameObject().AddComponent<OverlayScreen>();
    // The lambda copies the overlay pointer because Parts is a local of this function; a reference
    // to it would dangle by the time Back is pressed.
    back.OnClick.Add([overlay = parts.overlay] { overlay->Close(); });
    Engine::RectTransform& label = ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "IdLabel", *parts.root), 300, 1660, 440, 130);
    ScreenLook::AddText(scene, label, "IdLabelText", idLabel, 48, ScreenLook::kDimText);
    parts.idInput = &AddField(scene, *parts.root, "IdInput", 760, 1660, {360, 130}, 64);
    // Positions are centres: 800 high at 1160, the list spans 760 to 1560, clear of the id row
    // (1595 to 1725) and the status line (640 to 740). A taller list would run into one of them.
    parts.display = &AddField(scene, *parts.root, "Moves", 540, 1160, {1000, 800}, 54);
    parts.display->SetMultiline(true);
    // Typing cannot change the list; its text is set from code, while the id field above stays
    // open to typing.
    parts.display->SetReadOnly(true);
    Engine::RectTransform& status = ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "Status", *parts.root), 540, 690, 1040, 100);
    parts.status = &ScreenLook::AddText(scene, status, "StatusText", "", 34, ScreenLook::kGold);
    parts.status->SetWrap(true);
    // It shows file names and a refused file's bytes: no mark-up of theirs may take effect.
    parts.status->SetRichText(false);
    // The help spans 25 to 155, which leaves 155 to 640, below the status line, free for the rows
    // of buttons. Buttons placed outside that band would cover other parts.
    Engine::RectTransform& help = ScreenLook::PlaceAt(Engine::UiFactory::CreateRect(scene, "KeyHelp", *parts.root), 540, 90, 1040, 130);
    Engine::Text& helpText = ScreenLook::AddText(scene, help, "KeyHelpText", keyHelp, 30, ScreenLook::kDimText);
    helpText.SetWrap(true);
    return parts;
}

// The image and the button share one object, and the image is the button's target graphic. The
// button comes back with no action attached, so the caller has to connect it. The label's object
// is named after the button, so distinct names keep both easy to find in the scene.
ComposerButton& ComposerLayout::AddButton(Engine::Scene& scene, const Parts& parts, std::string name, std::string_view label,
                                          Engine::Vector2 centre, Engine::Vector2 size, const Engine::Color& color)
{
    Engine::UiImage& face = ScreenLook::AddRoundedImage(scene, *parts.root, name, size, color);
    ScreenLook::PlaceAt(face.GetRectTransform(), centre.x, centre.y, size.x, size.y);
    ComposerButton& button = face.GetGameObject().AddComponent<ComposerButton>();
    button.SetTargetGraphic(&face);
    ScreenLook::AddText(scene, face.GetRectTransform(), name + "Label", label, 40, ScreenLook::kText);
    return button;
}
} // namespace Zarnith
