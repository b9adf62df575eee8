/*
 * Checks the common interface sounds and the components that trigger or switch them. The fixture
 * fills CommonSfx with one clip per event and connects it to a real audio manager, whose ducking
 * can then be observed. A journal records each started effect, and because a clip carries its
 * event's name, the tests read the journal as a list of events. The toggler test uses the same
 * scene but looks at icons and object activity instead of sound.
 */
#include "Audio/AudioManager.h"
#include "Audio/AudioSettings.h"
#include "Audio/AudioToggler.h"
#include "Audio/GameplayAudioFixture.h"
#include "Audio/SfxButton.h"
#include "Audio/SfxPlayer.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include <gtest/gtest.h>

using Zarnith::CommonSfx;
using Zarnith::Preferences;

namespace
{
// Every common effect has one 0.2 s clip named after its event.
Moltrask::SoundEffectSettings OneClip(std::string_view name)
{
    Moltrask::SoundEffectSettings settings;
    settings.Clips.push_back({std::string(name)});
    return settings;
}

struct CommonSfxFixture : ::testing::Test
{
    AudioTests::PrivatePreferences preferences;
    AudioTests::GeneratedAudioFolder folder;
    // A frame lasts 10 ms, so the 0.3 s waits below run past the end of a 0.2 s clip.
    TestSupport::FrameDriver driver{0.01};
    // The scene comes from the driver's application, and the player, manager and common effects
    // build on it, so this member order must stay.
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    Engine::MusicPlayer& player = scene.CreateObject("music").AddComponent<Engine::MusicPlayer>();
    Moltrask::AudioManager manager{player};
    CommonSfx& common = scene.CreateObject("common").AddComponent<CommonSfx>();
    Moltrask::SoundEffectJournal& journal = driver.App().GetService<Moltrask::SoundEffectJournal>();

    CommonSfxFixture()
    {
        Zarnith::AudioSettings settings;
        for (int i = 0; i < CommonSfx::kEventCount; ++i)
            settings.Common[static_cast<std::size_t>(i)] = OneClip(CommonSfx::kEventNames[static_cast<std::size_t>(i)]);
        // The loader makes each clip in memory from the requested name, so no sound file is read.
        settings.Populate(common, scene, [](std::string_view name) { return AudioTests::MakeClip(std::string(name), 0.2); });
        common.Initialize(manager);
        // Recording begins once the effects are set up, so the list starts with what a test plays.
        journal.StartRecording(16);
    }

    std::vector<std::string> Started() const
    {
        std::vector<std::string> names;
        for (const auto& entry : journal.Entries())
            names.push_back(entry.clip->Name());
        return names;
    }
};
} // namespace

TEST_F(CommonSfxFixture, InterfaceSoundsDuckTheMusicUnlessAudioIsOff)
{
    common.Play(CommonSfx::Event::PopupOpening);
    EXPECT_EQ(Started(), std::vector<std::string>{"PopupOpening"});
    EXPECT_TRUE(manager.IsDucking());
    // The duck lasts no longer than its sound: after 0.3 s the 0.2 s clip is over and the music is
    // back.
    driver.RunFor(0.3);
    EXPECT_FALSE(manager.IsDucking());

    Preferences::SetAudio(false);
    common.Play(CommonSfx::Event::ButtonSfx);
    // Still the one entry of the popup: with audio off the button effect is not even started, so
    // it cannot duck either.
    EXPECT_EQ(journal.Entries().size(), 1u);
    EXPECT_FALSE(manager.IsDucking());
    // A value outside the events gives null rather than a read past the table.
    EXPECT_EQ(common.GetSoundEffect(static_cast<CommonSfx::Event>(42)), nullptr);
    EXPECT_NE(common.GetSoundEffect(CommonSfx::Event::SkinClaimed), nullptr);
}

TEST_F(CommonSfxFixture, ButtonAndPlayerComponents)
{
    Engine::GameObject& buttonObject = scene.CreateObject("button");
    auto& button = buttonObject.AddComponent<Engine::Button>();
    buttonObject.AddComponent<Zarnith::SfxButton>().Initialize(common);
    button.Click();
    EXPECT_EQ(Started(), std::vector<std::string>{"ButtonSfx"});
    EXPECT_FALSE(manager.IsDucking()); // a button click does not duck

    Engine::GameObject& shown = scene.CreateObject("shown");
    // The object is inactive while the component is added and set up, so activating it later is
    // what plays the sound, with the event and the effects already known.
    shown.SetActive(false);
    auto& sfxPlayer = shown.AddComponent<Zarnith::SfxPlayer>();
    sfxPlayer.SetEvent(CommonSfx::Event::LevelStart);
    sfxPlayer.Initialize(common);
    shown.SetActive(true);
    EXPECT_EQ(Started().back(), "LevelStart");
    shown.SetActive(false);
    // Hiding the object cuts its sound off: no time has passed since it started, so the clip had
    // not ended by itself.
    EXPECT_FALSE(common.GetSoundEffect(CommonSfx::Event::LevelStart)->Source()->IsPlaying());

    Preferences::SetAudio(false);
    // Lets the earlier clips finish, so that the silence below is due to the preference and not to
    // a sound still running.
    driver.RunFor(0.3);
    button.Click();
    shown.SetActive(true);
    // The two entries are ButtonSfx and LevelStart from before; neither the click nor the
    // activation added one.
    EXPECT_EQ(journal.Entries().size(), 2u);
}

TEST_F(CommonSfxFixture, AudioTogglerNamesWhatATapSwitchesTo)
{
    // Without a level the state counts as survival, the type both togglers below are set to be
    // active in.
    AudioTests::TestHost host(nullptr);
    Zarnith::GameplayState state(&host, nullptr);
    // The sprites are empty and told apart by pointer alone, so they must be two separate objects.
    auto bgmIcon = std::make_shared<const Engine::Sprite>();
    auto sfxIcon = std::make_shared<const Engine::Sprite>();

    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, "Hud");
    Engine::UiImage& image = Engine::UiFactory::CreateImage(scene, "toggler", canvas.Root(), {140, 140}, {});
    Engine::GameObject& object = image.GetGameObject();
    auto& toggler = object.AddComponent<Zarnith::AudioToggler>();
    toggler.SetActiveType(Zarnith::GameplayType::Survival);
    toggler.SetImage(&image);
    toggler.SetIcons(bgmIcon, sfxIcon);
    toggler.Initialize(state);
    driver.Frame();
    EXPECT_TRUE(object.ActiveSelf());
    // The preference starts at beat effects, so the icon shown is the music one, the choice a tap
    // would lead to.
    EXPECT_EQ(image.GetSprite(), bgmIcon);
    Preferences::ToggleAudioType();
    // The icon follows the preference at once, without another frame.
    EXPECT_EQ(image.GetSprite(), sfxIcon);

    Preferences::SetAudio(false);
    Engine::GameObject& hidden = scene.CreateObject("hidden");
    auto& silent = hidden.AddComponent<Zarnith::AudioToggler>();
    silent.SetActiveType(Zarnith::GameplayType::Survival);
    silent.Initialize(state);
    // With audio off there is nothing to switch between, so Initialize hides the object. It has no
    // image or icons here, and needs none for this.
    EXPECT_FALSE(hidden.ActiveSelf());
}
