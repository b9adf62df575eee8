/*
 * Starts whole games and checks their sound, once with the shipped assets and once with a damaged
 * audio file. Each game gets a callback that sets the preference or the assets folder for its
 * start; a tap then begins the run, and some seconds of game time pass before the players are
 * examined. The services are resolved from the game-wide container, and the run's own effects from
 * the gameplay container.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "Audio/AudioManager.h"
#include "Audio/CommonSfx.h"
#include "Audio/EffectsSet.h"
#include "Audio/IAudioManager.h"
#include "Audio/IPlaylistPlayer.h"
#include "Audio/ITrackPlayer.h"
#include "Audio/SoundEffect.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Audio/MusicPlayer.h"
#include "Platform/Engine/Debug.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;

namespace
{
// A launch with a level id plays that level; the default GameLaunch plays survival.
GameLaunch LevelLaunch(int id)
{
    GameLaunch launch;
    launch.levelId = id;
    return launch;
}
} // namespace

// The "Game" scene's sound: every common effect made from the designer's file, the song catalog,
// and the background music following the activity and the soundtrack choice.
TEST(GameSound, TheGameSceneSoundFollowsThePlay)
{
    // The last case asks for music and still expects none, which shows that a level overrides the
    // soundtrack choice.
    const struct
    {
        const char* name;
        GameLaunch launch;
        AudioType type;
        bool musicPlays;
    } cases[] = {
        {"survival with music", GameLaunch{}, AudioType::Music, true},
        {"survival with the drum", GameLaunch{}, AudioType::Sfx, false},
        {"a level, whatever the choice", LevelLaunch(1), AudioType::Music, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The choice is made in the callback, not after construction, so that it is in place when
        // the game starts.
        TestSupport::PlayableGame game(c.launch, true, [&c] { Preferences::SetAudioType(c.type); });
        Engine::Container* global = game.Game();
        ASSERT_NE(global, nullptr);
        ASSERT_NE(game.Gameplay(), nullptr);

        auto& common = global->Resolve<CommonSfx>();
        // The cast relies on the events being numbered from 0 without gaps, in the order of
        // kEventNames.
        for (int e = 0; e < CommonSfx::kEventCount; ++e)
        {
            Moltrask::SoundEffect* effect = common.GetSoundEffect(static_cast<CommonSfx::Event>(e));
            ASSERT_NE(effect, nullptr) << CommonSfx::kEventNames[static_cast<std::size_t>(e)];
            EXPECT_FALSE(effect->Clips().empty()) << CommonSfx::kEventNames[static_cast<std::size_t>(e)];
        }
        auto& music = global->Resolve<Engine::MusicPlayer>();
        EXPECT_FALSE(music.Catalog().songs.empty());
        // Both sides are compared as interface pointers, because a base part may lie at another
        // address than the whole object.
        EXPECT_EQ(&global->Resolve<Moltrask::IAudioManager>(),
                  static_cast<Moltrask::IAudioManager*>(&global->Resolve<Moltrask::AudioManager>()));

        game.Tap();
        game.Driver().RunFor(1.0);
        // The "Gameplay" playlist is active in all three cases; without music it is chosen but not
        // played.
        const Moltrask::Playlist* playlist = global->Resolve<Moltrask::IPlaylistPlayer>().ActivePlaylist();
        ASSERT_NE(playlist, nullptr);
        EXPECT_EQ(playlist->Name, "Gameplay");
        const auto& tracks = global->Resolve<Moltrask::ITrackPlayer>();
        EXPECT_EQ(tracks.IsPlaying(), c.musicPlays);
        EXPECT_EQ(music.IsPlaying(), c.musicPlays);
        // Only the prefix is checked, so any of the gameplay tracks will do.
        if (c.musicPlays)
            EXPECT_EQ(tracks.CurrentTrack().rfind("gameplay_", 0), 0u) << tracks.CurrentTrack();
    }
}

// A damaged sound file is reported by name and the game still plays, without effects.
TEST(GameSound, ADamagedAudioFileLeavesTheGameSilentButPlaying)
{
    // A random suffix keeps test runs on one machine out of each other's folder.
    std::random_device random;
    const std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("zarnith-damaged-audio-" + std::to_string(random()));
    std::filesystem::copy(Engine::Paths::AssetsFolder(), assets, std::filesystem::copy_options::recursive);
    // The array is never closed, so the file cannot be parsed; the other assets are intact copies,
    // and any error comes from this one.
    ASSERT_TRUE(Engine::FileSystem::Default().WriteAtomic(assets / "Resources" / "AudioSettings.json", "{\"CommonSfx\": ["));
    Engine::LogCapture log;
    {
        // The log capture starts before this game because the file is read during its start. The
        // inner scope ends the game before the folder it reads from is deleted.
        TestSupport::PlayableGame game(LevelLaunch(1), true, [&assets] { Engine::Paths::SetAssetsFolder(assets); });
        ASSERT_NE(game.Gameplay(), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "AudioSettings.json"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "plays without its sound effects"));
        EffectsSet& effects = game.Gameplay()->Resolve<EffectsSet>();
        // Without the settings an effect is null, not an empty one, so code that plays effects
        // must cope with that.
        EXPECT_EQ(effects.IntervalSfx(), nullptr);
        game.Tap();
        game.Driver().RunFor(3.0);
        EXPECT_EQ(game.State().Phase(), GameplayPhase::Play);
    }
    // With an error code remove_all reports a failure there instead of throwing, so leftovers do
    // not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(assets, ignored);
}
