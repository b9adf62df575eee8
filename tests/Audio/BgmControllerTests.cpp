/*
 * Checks which calls reach the audio manager when the activity, the preferences or the gameplay
 * phase changes. The fixture joins the real controller, playlist player and track player to a fake
 * audio manager that records each call as text. A test causes a change and compares the record,
 * which is emptied on each reading. The survival tests add a SurvivalBgmSystem on the same
 * playlist player, so the menu music and the survival music act on one shared state.
 */
#include "Audio/BgmController.h"
#include "Audio/FakeAudioManager.h"
#include "Audio/GameplayAudioFixture.h"
#include "Audio/PlaylistPlayer.h"
#include "Audio/SurvivalBgmSystem.h"
#include "Audio/TrackPlayer.h"
#include "Flow/GameController.h"
#include <gtest/gtest.h>

using Zarnith::AudioType;
using Zarnith::GameActivity;
using Zarnith::Preferences;

namespace
{
// Two tracks in each playlist, so that moving on to the next track shows in the calls and a third
// turn shows the return to the first.
Zarnith::BgmController::Settings Playlists()
{
    return {{"Credits", {"credits_a", "credits_b"}, true},
            {"MainMenu", {"menu_a", "menu_b"}, true},
            {"SkinSelection", {"skins_a", "skins_b"}, true},
            {"LevelSelection", {"levels_a", "levels_b"}, true},
            {"Gameplay", {"play_a", "play_b"}, true}};
}

// The order of the members matters: tracks refers to audio, playlists to tracks, and bgm to game
// and playlists. They are built from top to bottom and destroyed in reverse, so nothing outlives
// what it refers to.
struct BgmFixture : ::testing::Test
{
    AudioTests::PrivatePreferences preferences;
    TestSupport::FrameDriver driver;
    AudioTests::FakeAudioManager audio{{"credits_a", "credits_b", "menu_a", "menu_b", "skins_a", "skins_b",
                                        "levels_a", "levels_b", "play_a", "play_b"}};
    Moltrask::TrackPlayer tracks{audio};
    Moltrask::PlaylistPlayer playlists{tracks};
    Zarnith::GameController game;
    Zarnith::BgmController bgm{game, playlists, Playlists()};

    // What reached the music since the last call.
    std::vector<std::string> Calls()
    {
        // Swapping with an empty vector hands over the record and clears it in one step. A bare
        // Calls() in a test therefore throws away the calls made by its setup.
        std::vector<std::string> calls;
        calls.swap(audio.calls);
        return calls;
    }
};
} // namespace

TEST_F(BgmFixture, PlaylistAndSongNameOfEachActivity)
{
    // Playlist and song name are separate answers: None has no playlist but the song name "None",
    // while Leaderboards has neither.
    struct Case
    {
        GameActivity activity;
        const char* playlist; // "" for none
        const char* song;
    };
    const Case cases[] = {
        {GameActivity::None, "", "None"},
        {GameActivity::MainMenu, "MainMenu", "MainMenu"},
        {GameActivity::Credits, "Credits", "Credits"},
        {GameActivity::SkinSelection, "SkinSelection", "SkinSelection"},
        {GameActivity::LevelSelection, "LevelSelection", "LevelSelection"},
        {GameActivity::Leaderboards, "", ""},
        {GameActivity::SurvivalMode, "Gameplay", "Gameplay"},
        {GameActivity::LevelMode, "Gameplay", "Gameplay"},
    };
    for (const Case& c : cases)
    {
        // An activity without music gives a null pointer, which is compared as an empty name.
        const Moltrask::Playlist* playlist = bgm.GetPlaylist(c.activity);
        EXPECT_EQ(playlist ? playlist->Name : "", c.playlist) << ToString(c.activity);
        EXPECT_EQ(bgm.GetSongName(c.activity), c.song);
    }
}

TEST_F(BgmFixture, MenusPlayTheirNextTrackAndTheLeaderboardsStopTheMusic)
{
    // The first track starts because nothing is playing; after that each change crossfades. The
    // second visit to the menu goes on with menu_b instead of repeating menu_a.
    game.MainMenu();
    game.Credits();
    game.MainMenu();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"start menu_a", "crossfade credits_a", "crossfade menu_b"}));
    game.Leaderboards();
    EXPECT_EQ(Calls(), std::vector<std::string>{"stop"});
    EXPECT_TRUE(tracks.IsStopped());
    // After the stop there is nothing to fade from, so the track starts plainly. The menu playlist
    // has played both its tracks and is back at menu_a.
    game.MainMenu();
    EXPECT_EQ(Calls(), std::vector<std::string>{"start menu_a"});
}

TEST_F(BgmFixture, GameplayKeepsThePlaylistForTheMusicChoice)
{
    struct Case
    {
        const char* name;
        GameActivity activity;
        AudioType type;
        std::vector<std::string> calls;
    };
    // Only the calls caused by entering the mode are listed. The empty list in the last case means
    // that the menu track is not stopped here.
    const Case cases[] = {
        {"level with beat effects", GameActivity::LevelMode, AudioType::Sfx, {"stop"}},
        {"level with music", GameActivity::LevelMode, AudioType::Music, {"stop"}},
        {"survival with beat effects", GameActivity::SurvivalMode, AudioType::Sfx, {"stop"}},
        {"survival with music: left to the survival music", GameActivity::SurvivalMode, AudioType::Music, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Preferences::SetAudioType(c.type);
        // The case before may have stopped the music, so each one first returns to the menu; the
        // calls this makes are dropped on the next line.
        game.MainMenu(); // music playing
        Calls();
        game.SetActivity(c.activity);
        EXPECT_EQ(Calls(), c.calls);
        // The playlist changes in all four cases, even though none of them starts a gameplay track
        // here.
        EXPECT_EQ(playlists.ActivePlaylist()->Name, "Gameplay");
    }
}

TEST_F(BgmFixture, PreferencesDriveTheMusic)
{
    // With audio off, the activity still chooses its playlist. Turning audio on can then start the
    // right music at once, and at menu_a, so the silent visit used up no track.
    Preferences::SetAudio(false);
    game.MainMenu();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(playlists.ActivePlaylist()->Name, "MainMenu");
    Preferences::SetAudio(true);
    EXPECT_EQ(Calls(), std::vector<std::string>{"start menu_a"});
    Preferences::SetAudio(false);
    EXPECT_EQ(Calls(), std::vector<std::string>{"stop"});

    // During survival, switching to music starts the next track at once; back to effects stops it.
    Preferences::SetAudio(true);
    game.PlaySurvival();
    Calls();
    Preferences::SetAudioType(AudioType::Music);
    EXPECT_EQ(Calls(), std::vector<std::string>{"start play_a"});
    Preferences::SetAudioType(AudioType::Sfx);
    EXPECT_EQ(Calls(), std::vector<std::string>{"stop"});

    // Silence stays silence, and a level keeps its drum.
    Preferences::SetAudio(false);
    Calls();
    // The type was last set to Sfx, so this switches to Music. The same switch started a track
    // above; with audio off it must cause no call.
    Preferences::ToggleAudioType();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(BgmFixture, SurvivalMusicFollowsThePhases)
{
    struct Case
    {
        const char* name;
        bool audio;
        AudioType type;
        std::vector<std::string> calls;
    };
    // Six phase changes give only four calls with music on, so some of them must leave the music
    // alone. In the other two cases the phases cause none.
    const Case cases[] = {
        {"music", true, AudioType::Music, {"start play_a", "pause", "resume", "stop"}},
        {"beat effects", true, AudioType::Sfx, {}},
        {"audio off", false, AudioType::Music, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Preferences::SetAudio(c.audio);
        Preferences::SetAudioType(c.type);
        game.PlaySurvival();
        Calls();
        // Built anew for each case, while the playlist player is the fixture's own. The order is
        // needed because the survival music refers to the state and the state to the host.
        AudioTests::TestHost host(nullptr);
        Zarnith::GameplayState state(&host, nullptr);
        Zarnith::SurvivalBgmSystem survival(state, playlists);
        for (const auto phase : {Zarnith::GameplayPhase::Setup, Zarnith::GameplayPhase::Play, Zarnith::GameplayPhase::Pause,
                                 Zarnith::GameplayPhase::MaybeContinue, Zarnith::GameplayPhase::Play,
                                 Zarnith::GameplayPhase::GameOver})
            state.SetPhase(phase);
        EXPECT_EQ(Calls(), c.calls);
        // Leaves survival, so that the next case enters it again from the menu.
        game.MainMenu();
    }
}

// Back from a pause on "Tap to start" the run keeps its track; a new run moves on to the next.
TEST_F(BgmFixture, SurvivalKeepsItsTrackThroughAPauseBeforeTheFirstTap)
{
    Preferences::SetAudio(true);
    Preferences::SetAudioType(AudioType::Music);
    game.PlaySurvival();
    Calls();
    AudioTests::TestHost host(nullptr);
    Zarnith::GameplayState state(&host, nullptr);
    Zarnith::SurvivalBgmSystem survival(state, playlists);
    state.SetPhase(Zarnith::GameplayPhase::Setup);
    state.SetPhase(Zarnith::GameplayPhase::Pause);
    // ResumeInto marks the return from a pause. The whole way through Setup, Pause and back gives
    // a single start, with no second track.
    state.ResumeInto(Zarnith::GameplayPhase::Setup);
    EXPECT_EQ(Calls(), std::vector<std::string>{"start play_a"});
    state.SetPhase(Zarnith::GameplayPhase::Pause);
    // The same two phases as before, but entered with SetPhase, which counts as a new run. The
    // music therefore moves on from play_a to play_b, with a crossfade because play_a is still
    // playing.
    state.SetPhase(Zarnith::GameplayPhase::Setup);
    EXPECT_EQ(Calls(), std::vector<std::string>{"crossfade play_b"});
    game.MainMenu();
}
