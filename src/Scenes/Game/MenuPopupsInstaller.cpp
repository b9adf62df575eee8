/*
 * Creates the three menu dialogs in the constructor and binds them in InstallBindings, so they
 * exist before the container is filled. Each builder makes the shared popup frame, adds the popup
 * component, places the content and connects buttons and the back key to the popup's own methods.
 * What depends on other bindings, namely the common effects, waits for a callback queued for
 * injection. The scene objects are held here as plain pointers.
 */
#include "Scenes/Game/MenuPopupsInstaller.h"

#include "Audio/CommonSfx.h"
#include "Effects/CheersFX.h"
#include "Flow/DataConsentPopup.h"
#include "Flow/SkinsToShowSystem.h"
#include "Flow/TutorialPopup.h"
#include "Flow/UnlockedSkinPopup.h"
#include "Flow/UnlockedSkinsShowHelper.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Audio/ClipLibrary.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Persistence/SaveController.h"
#include "Progression/SkinDatabase.h"
#include "Progression/SkinsToShow.h"
#include "Scenes/Common/MenuLayout.h"
#include "Scenes/Common/PopupLayout.h"
#include "Scenes/Common/ScreenLook.h"
#include "Scenes/Common/UnlockBurst.h"
#include "Scenes/Game/GameSettings.h"

namespace Zarnith
{
namespace
{
using namespace Engine;

// The check mark on an answer button, on its left.
GameObject& AddCheckmark(Scene& scene, Button& button)
{
    // A strip 70 units wide, 20 in from the button's left edge and as tall as the button.
    RectTransform& rect = UiFactory::CreateRect(scene, "Checkmark", button.GetGameObject().GetTransformAs<RectTransform>());
    rect.Place({0, 0}, {0, 1}, {0, 0.5f}, {20, 0}, {70, 0});
    ScreenLook::AddText(scene, rect, "Mark", "\u2713", 64, ScreenLook::kText).SetBold(true);
    return rect.GetGameObject();
}

DataConsentPopup& BuildDataConsent(Scene& scene)
{
    PopupLayout::Parts parts = PopupLayout::Build(scene, "DataConsentPopup", {920, 1000});
    auto& popup = parts.root->AddComponent<DataConsentPopup>();
    PopupLayout::Attach(popup, parts);
    parts.title->SetText("Your data");
    parts.message->SetText("May we send your best survival scores to the online leaderboard?\n\n"
                           "You can change your answer at any time from the credits.");
    // The insets leave room for the privacy button below: it starts 240 above the panel's bottom
    // and is 130 high, so it ends at 370, and the message begins at 390.
    parts.message->GetRectTransform().ParentRect()->Stretch({60, 390}, {60, 200});
    Button& help = ScreenLook::AddButton(scene, *parts.panel, "Help", "Privacy policy", {560, 130}, ScreenLook::kButton);
    help.GetGameObject().GetTransformAs<RectTransform>().Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 240}, {560, 130});
    // Passes a function rather than the text, since PrivacyUrl throws until a GameSettings has
    // been installed. Building the dialog therefore does not itself need the settings.
    popup.SetPrivacyUrl([] { return GameSettings::PrivacyUrl(); });
    help.OnClick.Add([&popup] { popup.Help(); });
    Button& decline = PopupLayout::AddButton(parts, "Decline", "Decline", false);
    Button& accept = PopupLayout::AddButton(parts, "Accept", "Accept", true);
    decline.OnClick.Add([&popup] { popup.Decline(); });
    accept.OnClick.Add([&popup] { popup.Accept(); });
    // The mark for accepting comes first, although the Decline button was created first; swapping
    // the two would tick the wrong answer.
    popup.SetCheckmarks(AddCheckmark(scene, accept), AddCheckmark(scene, decline));
    // Closing without an answer (its corner's cross or the back key) leaves the stored one as it was.
    Button& close = ScreenLook::AddButton(scene, *parts.panel, "Close", "\u2715", {ScreenLook::kMinTouch, ScreenLook::kMinTouch},
                                          ScreenLook::kButton);
    close.GetGameObject().GetTransformAs<RectTransform>().Place({1, 1}, {1, 1}, {1, 1}, {-24, -50},
                                                                {ScreenLook::kMinTouch, ScreenLook::kMinTouch});
    close.OnClick.Add([&popup] { popup.Hide(); });
    popup.BackButtonPressed.Add([&popup] { popup.Hide(); });
    return popup;
}

TutorialPopup& BuildTutorial(Scene& scene)
{
    PopupLayout::Parts parts = PopupLayout::Build(scene, "TutorialPopup", {920, 1400});
    auto& popup = parts.root->AddComponent<TutorialPopup>();
    PopupLayout::Attach(popup, parts);
    parts.title->SetText("How to play");
    MenuLayout::AddFittedPicture(scene, *parts.panel, 210, 360).SetSprite(ScreenLook::EyeMark());
    parts.message->SetText("Tap anywhere to turn the eye a quarter turn.\n\n"
                           "Let the bonuses in through its open side; keep the enemies out.\n"
                           "A bonus that hits a closed side breaks and takes points back.\n\n"
                           "Everything arrives on the beat, five beats after it appears.");
    // The picture starts 210 below the top and is 360 high, so it ends at 570; the text begins at
    // 600, clear of it.
    parts.message->GetRectTransform().ParentRect()->Stretch({60, 250}, {60, 600});
    PopupLayout::AddButton(parts, "Continue", "Let's go", true).OnClick.Add([&popup] { popup.Hide(); });
    popup.BackButtonPressed.Add([&popup] { popup.Hide(); });
    return popup;
}

// A new skin is cheered: a swell that fades out over two and a half seconds.
CheersFX& AddCheers(GameObject& object)
{
    auto& source = object.AddComponent<AudioSource>();
    source.SetClip(Application::Current().GetService<ClipLibrary>().Get("level_completed"));
    auto& cheers = object.AddComponent<CheersFX>();
    cheers.SetSource(&source);
    // Key times are fractions of the duration: with 2.5 seconds the level rises from 0.3 to full
    // at 0.5 s, then falls to silence at 2.5 s.
    cheers.SetCurve(AnimationCurve({{0.0f, 0.3f}, {0.2f, 1.0f}, {1.0f, 0.0f}}));
    cheers.SetDuration(2.5f);
    return cheers;
}

UnlockedSkinPopup& BuildUnlockedSkin(Scene& scene)
{
    // Shown at the end of a run, over the play field's game-over dialog.
    PopupLayout::Parts parts =
        PopupLayout::Build(scene, "UnlockedSkinPopup", {920, 1100}, PopupLayout::kSortingOrder + 10);
    parts.title->SetText("New skin!");
    UiImage& picture = MenuLayout::AddFittedPicture(scene, *parts.panel, 210, 360);
    parts.message->GetRectTransform().ParentRect()->Stretch({60, 250}, {60, 620});
    // This popup takes its picture and message in the constructor, so both must exist before the
    // component is added, unlike in the two builders above.
    auto& popup = parts.root->AddComponent<UnlockedSkinPopup>(picture, *parts.message);
    popup.SetBurst(UnlockBurst::Build(scene, picture.GetRectTransform(), "Burst", {}));
    // The picture with its sparks goes first, so they pass under the title and the message.
    Transform& frame = *picture.GetRectTransform().ParentRect();
    // Works on a copy of the child list, because SetAsLastSibling reorders the real one during the
    // loop. Moving each of the others to the end in turn keeps their order among themselves:
    // title, frame, message becomes frame, title, message.
    const std::vector<Transform*> others = parts.panel->Children();
    for (Transform* child : others)
        if (child != &frame)
            child->SetAsLastSibling();
    PopupLayout::Attach(popup, parts);
    PopupLayout::AddButton(parts, "Continue", "Nice!", true).OnClick.Add([&popup] { popup.Hide(); });
    popup.BackButtonPressed.Add([&popup] { popup.Hide(); });
    CheersFX& cheers = AddCheers(*parts.root);
    // Tied to the popup's Shown event, so the cheer needs no call from whoever presents the skin.
    popup.Shown().Add([&cheers] { cheers.Play(); });
    return popup;
}
} // namespace

MenuPopupsInstaller::MenuPopupsInstaller(Scene& scene)
{
    m_dataConsent = &BuildDataConsent(scene);
    m_tutorial = &BuildTutorial(scene);
    m_unlockedSkin = &BuildUnlockedSkin(scene);
}

void MenuPopupsInstaller::InstallBindings(Container& c)
{
    c.BindInstance(*m_dataConsent);
    c.BindInstance(*m_tutorial);
    c.BindInstance(*m_unlockedSkin);
    c.Bind<SkinsToShow>();
    // NonLazy creates it even though nothing here asks for it.
    c.Bind<SkinsToShowSystem>().NonLazy();
    // The end of a run asks it for the skins that run unlocked.
    c.Bind<UnlockedSkinsShowHelper, IUnlockedSkinsShower>().To<UnlockedSkinsShowHelper>();
    // Runs later, when other installers have had the chance to bind CommonSfx. The lambda keeps
    // this installer's address, so the installer must live until then.
    c.QueueForInject([this](Container& c) {
        // May be null when the game has no common effects bound: the dialogs are still
        // initialized, with null, and only the wiring of button sounds is skipped.
        CommonSfx* sfx = c.TryResolve<CommonSfx>();
        m_dataConsent->Initialize(sfx);
        m_tutorial->Initialize(sfx);
        m_unlockedSkin->Initialize(sfx);
        if (sfx == nullptr)
            return;
        // Wiring the sounds by searching each dialog also catches the buttons made outside
        // PopupLayout, such as the privacy button and the closing cross.
        for (auto* popup : std::initializer_list<Component*>{m_dataConsent, m_tutorial, m_unlockedSkin})
        {
            std::vector<Button*> buttons;
            popup->GetGameObject().GetComponentsInChildren<Button>(buttons, true);
            for (Button* button : buttons)
                MenuLayout::WireButtonSound(*button, *sfx);
        }
    });
}
} // namespace Zarnith
