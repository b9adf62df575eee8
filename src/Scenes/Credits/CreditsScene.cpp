/*
 * Builds the credits screen: a header with a back button, a panel of rich text with links, and a
 * button to the privacy choices. Build creates the objects and connects their presses to a
 * CreditsController, which has no services yet at that point. They arrive when the scene's
 * container runs the callback that CreditsInstaller queued.
 */
#include "Scenes/Credits/CreditsScene.h"

#include <memory>

#include "Audio/CommonSfx.h"
#include "Flow/CreditsController.h"
#include "Flow/CreditsLinkManager.h"
#include "Flow/DataConsentPopup.h"
#include "Flow/GameController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/SceneContext.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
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
using namespace Engine;

// Links are drawn in the accent; a press on one opens it.
constexpr const char* kCredits =
    "<b>ZARNITH</b>\n"
    "A one-touch rhythm game\n\n"
    "<b>Design, code and sound</b>\n"
    "The Zarnith team\n\n"
    "<b>Made with</b>\n"
    "<color=#2F7DF6><link=\"https://www.libsdl.org/\">SDL</link></color> for the window, input and sound\n"
    "<color=#2F7DF6><link=\"https://dejavu-fonts.github.io/\">DejaVu</link></color> fonts\n"
    "<color=#2F7DF6><link=\"https://github.com/nlohmann/json\">JSON for Modern C++</link></color>\n"
    "<color=#2F7DF6><link=\"https://fmt.dev/\">{fmt}</link></color> and "
    "<color=#2F7DF6><link=\"https://www.openssl.org/\">OpenSSL</link></color>\n\n"
    "Music and effects are synthesised\nby the game's own tools.\n\n"
    "Thank you for playing!";

// The class that owns the scene's wiring: the controller takes the game-wide services.
class CreditsInstaller final : public IInstaller
{
public:
    // Both are kept by reference and used later in the queued callback, so the scene and the
    // controller must still exist when the container injects.
    CreditsInstaller(Scene& scene, CreditsController& controller) : m_scene(scene), m_controller(controller) {}

    void InstallBindings(Container& c) override
    {
        // Queued rather than resolved here, so the lookups wait until injection instead of
        // depending on the order in which installers bind.
        c.QueueForInject([this](Container& c) {
            m_controller.Initialize(c.Resolve<GameController>(), c.Resolve<DataConsentPopup>());
            // Sounds are optional: where no CommonSfx is bound the buttons are left unwired, while
            // the two services above are required.
            if (CommonSfx* sfx = c.TryResolve<CommonSfx>())
                MenuLayout::WireButtonSounds(m_scene, *sfx);
        });
    }

private:
    Scene& m_scene;
    CreditsController& m_controller;
};
} // namespace

// Only hands over the builder; the objects are made when Build is called for a scene.
void CreditsScene::Register(SceneManager& scenes) { scenes.Register(kName, &CreditsScene::Build); }

void CreditsScene::Build(Scene& scene)
{
    Canvas& canvas = MenuLayout::CreateScreen(scene, "Credits");
    RectTransform& root = canvas.Root();
    Button& back = MenuLayout::AddHeader(scene, root, "Credits");

    UiImage& panel = ScreenLook::AddRoundedImage(scene, root, "Panel", {980, 1380}, ScreenLook::kPanel);
    // The panel is 1380 high around y = 980, so it spans 290 to 1670. The privacy button below
    // spans 85 to 235, which leaves a gap of 55 between them; keep it when changing either height.
    ScreenLook::PlaceAt(panel.GetRectTransform(), 540, 980, 980, 1380);
    RectTransform& textRect = UiFactory::CreateRect(scene, "CreditsText", panel.GetRectTransform());
    textRect.Stretch({50, 50}, {50, 50});
    Text& text = textRect.GetGameObject().AddComponent<Text>();
    // The credits carry bold, colour and link tags, which would show as plain characters without
    // rich text.
    text.SetRichText(true);
    text.SetText(kCredits);
    text.SetFontSize(50);
    text.SetColor(ScreenLook::kText);
    text.SetAlignment(TextAlignment::Center);
    text.SetVerticalAlignment(VerticalAlignment::Middle);
    text.SetWrap(true);
    auto& links = textRect.GetGameObject().AddComponent<CreditsLinkManager>(text);
    // The whole text is a single button. The press handler passes no position or link, so
    // CreditsLinkManager has to find out from the text it was given which link was hit.
    Button& linkArea = textRect.GetGameObject().AddComponent<Button>();
    // A scale of 1 keeps the text at full size while pressed; shrinking it would move the links
    // under the pointer.
    linkArea.SetPressedScale(1.0f);
    linkArea.OnClick.Add([&links] { links.OnClick(); });

    Button& privacy =
        ScreenLook::AddButton(scene, root, "PrivacyPolicy", "Privacy & data", {640, 150}, ScreenLook::kAccent);
    ScreenLook::PlaceAt(privacy.GetGameObject().GetTransformAs<RectTransform>(), 540, 160, 640, 150);

    auto& controller = scene.CreateObject("CreditsController").AddComponent<CreditsController>();
    // The handlers hold the controller by reference, so it has to live as long as the buttons; all
    // of them belong to this scene.
    back.OnClick.Add([&controller] { controller.Back(); });
    privacy.OnClick.Add([&controller] { controller.ShowPrivacyPolicy(); });

    auto& context = scene.CreateObject("SceneContext").AddComponent<SceneContext>();
    // Added last, when the controller it refers to exists. The context takes ownership of the
    // installer.
    context.AddInstaller(std::make_unique<CreditsInstaller>(scene, controller));
}
} // namespace Zarnith
