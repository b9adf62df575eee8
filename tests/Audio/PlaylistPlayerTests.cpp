/*
 * Drives a PlaylistPlayer over a real TrackPlayer, with a fake audio manager underneath that
 * records what it is asked to do as text such as "start a" or "crossfade b". A test loads a
 * playlist, opens it, moves through it, then compares the cursor, the active track and the
 * recorded calls. Calling Finish on the fake plays the part of a track that ends by itself, which
 * travels up through the track player to the playlist. A cursor of -1 means that the open playlist
 * has not begun.
 */
#include "Audio/FakeAudioManager.h"
#include "Audio/PlaylistPlayer.h"
#include "Audio/TrackPlayer.h"
#include "Platform/Engine/Debug.h"
#include <gtest/gtest.h>
#include <stdexcept>

using Moltrask::Playlist;
using Moltrask::PlaylistPlayer;

namespace
{
struct PlaylistFixture : ::testing::Test
{
    // Each member is built on the one before it, so the declaration order has to stay. The names
    // are the tracks the fake can start; any other name fails.
    AudioTests::FakeAudioManager audio{{"a", "b", "c", "x"}};
    Moltrask::TrackPlayer tracks{audio};
    PlaylistPlayer player{tracks};

    // Opening plays nothing and leaves the cursor at -1. A failed ASSERT only leaves this helper,
    // so the calling test would go on without an open playlist.
    void Open(bool restartWhenOver = false)
    {
        ASSERT_TRUE(player.LoadPlaylist(Playlist{"abc", {"a", "b", "c"}, restartWhenOver}));
        ASSERT_TRUE(player.OpenPlaylist("abc"));
    }
};
} // namespace

TEST(PlaylistCursorTests, NextCursorArithmetic)
{
    struct Case
    {
        int cursor, delta, count;
        bool looping;
        int expected;
    };
    // As input, -1 is "not begun"; as a result it is "nowhere to go". With looping, 2 + 1 of 3
    // wraps to 0. Going back from -1 must give 2, the last track, although plain modulo arithmetic
    // would turn -2 into 1, so that start needs its own treatment.
    const Case cases[] = {
        {-1, +1, 3, true, 0}, {0, +1, 3, true, 1}, {2, +1, 3, true, 0}, {0, -1, 3, true, 2},
        {-1, -1, 3, true, 2}, {-1, +1, 3, false, 0}, {1, +1, 3, false, 2}, {2, +1, 3, false, -1},
        {0, -1, 3, false, -1}, {0, +1, 1, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaylistPlayer::NextCursor(c.cursor, c.delta, c.count, c.looping), c.expected)
            << c.cursor << " " << c.delta << " " << c.count << " " << c.looping;
}

TEST_F(PlaylistFixture, NextAndPreviousWrapAround)
{
    Open();
    // The playlist is opened without restartWhenOver and still wraps from "c" to "a": the flag
    // decides what happens when the last track ends, not what an explicit next does. Only the
    // first call is a start, because from then on a track is playing that can be faded out.
    for (const char* expected : {"a", "b", "c", "a"})
    {
        EXPECT_TRUE(player.PlayNextTrack());
        EXPECT_EQ(player.ActiveTrack(), expected);
        EXPECT_EQ(tracks.CurrentTrack(), expected);
    }
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"start a", "crossfade b", "crossfade c", "crossfade a"}));

    // A second player has its own cursor at -1, so going back lands on index 2.
    PlaylistPlayer fresh(tracks);
    fresh.LoadPlaylist(Playlist{"abc", {"a", "b", "c"}, false});
    fresh.OpenPlaylist("abc");
    EXPECT_TRUE(fresh.PlayPreviousTrack());
    EXPECT_EQ(fresh.Cursor(), 2);
}

TEST_F(PlaylistFixture, LastTrackEndingExhaustsOrLoops)
{
    // Each pass builds its own players and counters, so the restarting run inherits no cursor,
    // count or playing track from the other one.
    for (const bool restart : {false, true})
    {
        SCOPED_TRACE(restart);
        AudioTests::FakeAudioManager music{{"a", "b", "c"}};
        Moltrask::TrackPlayer trackPlayer{music};
        PlaylistPlayer playlists{trackPlayer};
        playlists.LoadPlaylist(Playlist{"abc", {"a", "b", "c"}, restart});
        playlists.OpenPlaylist("abc");
        int exhausted = 0, finished = 0;
        playlists.TracksExhausted().Add([&] { ++exhausted; });
        playlists.TrackFinished().Add([&] { ++finished; });
        Engine::LogCapture log;

        playlists.Play(2);
        music.Finish("c");

        EXPECT_EQ(finished, 1);
        // TrackFinished is raised in both passes, TracksExhausted only where the playlist is
        // really over. Then the cursor stays at 2 and "start c" remains the last audio call; with
        // restart the cursor goes to 0 and "start a" follows.
        EXPECT_EQ(exhausted, restart ? 0 : 1);
        EXPECT_EQ(log.Contains(Engine::LogType::Warning,
                               "PlaylistPlayer: This was the last track and the playlist doesn't loop"),
                  !restart);
        EXPECT_EQ(playlists.Cursor(), restart ? 0 : 2);
        EXPECT_EQ(trackPlayer.IsPlaying(), restart);
        EXPECT_EQ(music.Last(), restart ? "start a" : "start c");
    }
}

TEST_F(PlaylistFixture, MiddleTrackEndingAdvances)
{
    Open();
    player.Play(0);
    audio.Finish("a");
    EXPECT_EQ(player.ActiveTrack(), "b");
    // A plain start and not a cross-fade, since "a" has already ended and leaves nothing to fade
    // from.
    EXPECT_EQ(audio.Last(), "start b");
}

TEST_F(PlaylistFixture, PlayMinusOneResumesOrBegins)
{
    Open();
    // Index -1 means "go on": with the cursor still at -1 it begins at track 0, and with a paused
    // track it resumes that one without moving the cursor.
    EXPECT_TRUE(player.Play(-1));
    EXPECT_EQ(player.Cursor(), 0);
    player.PlayNextTrack();
    player.Pause();
    audio.calls.clear();
    EXPECT_TRUE(player.Play(-1));
    EXPECT_EQ(player.ActiveTrack(), "b");
    EXPECT_EQ(audio.calls, std::vector<std::string>{"resume"});
}

TEST_F(PlaylistFixture, EachPlaylistKeepsItsCursor)
{
    Open();
    player.PlayNextTrack();
    player.PlayNextTrack();
    ASSERT_TRUE(player.LoadPlaylist(Playlist{"other", {"x"}, true}));
    // A name that is already loaded is refused and the first content stays, which is why the
    // playlist still has three tracks at the end.
    EXPECT_FALSE(player.LoadPlaylist(Playlist{"abc", {"c"}, false}));
    player.OpenPlaylist("other");
    EXPECT_EQ(player.Cursor(), -1);
    player.PlayNextTrack();
    // Opening another playlist does not stop the music: "b" is still playing, so "x" fades in over
    // it.
    EXPECT_EQ(audio.Last(), "crossfade x");
    player.OpenPlaylist("abc");
    EXPECT_EQ(player.Cursor(), 1);
    EXPECT_EQ(player.ActivePlaylist()->Tracks.size(), 3u);
}

TEST_F(PlaylistFixture, FailuresAreReported)
{
    Engine::LogCapture log;
    // Malformed playlists throw, while a play or open that can't be carried out returns false; the
    // two kinds of failure are kept apart.
    EXPECT_THROW(player.LoadPlaylist(Playlist{"", {"a"}, false}), std::invalid_argument);
    try
    {
        player.LoadPlaylist(Playlist{"empty", {}, false});
        FAIL();
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "PlaylistPlayer: Playlist empty has no track");
    }
    EXPECT_FALSE(player.PlayNextTrack());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "PlaylistPlayer: Couldn't play next track because active playlist is null"));
    EXPECT_FALSE(player.OpenPlaylist("nope"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "PlaylistPlayer: Cannot open playlist 'nope' because it's not found"));
    EXPECT_FALSE(player.Play(0));

    Open();
    // With three tracks the real indexes are 0 to 2, and -1 has its own meaning, so 3 and -2 are
    // the nearest values that must be refused.
    EXPECT_FALSE(player.Play(3));
    EXPECT_FALSE(player.Play(-2));
    EXPECT_EQ(player.Cursor(), -1);

    ASSERT_TRUE(player.LoadPlaylist(Playlist{"bad", {"missing"}, false}));
    player.OpenPlaylist("bad");
    EXPECT_FALSE(player.PlayNextTrack());
    // The failed start must not leave the cursor on track 0.
    EXPECT_EQ(player.Cursor(), -1);
}

TEST_F(PlaylistFixture, UnloadingTheActivePlaylistStopsIt)
{
    Open();
    int stopped = 0;
    player.TrackStopped().Add([&] { ++stopped; });
    player.PlayNextTrack();
    Engine::LogCapture log;
    EXPECT_TRUE(player.UnloadPlaylist("abc"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "PlaylistPlayer: Unloading the active playlist 'abc'"));
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(tracks.IsStopped());
    EXPECT_EQ(player.ActivePlaylist(), nullptr);
    // Unloading a name that is already gone still answers true, whereas opening it fails.
    EXPECT_TRUE(player.UnloadPlaylist("abc"));
    EXPECT_FALSE(player.OpenPlaylist("abc"));
}

TEST_F(PlaylistFixture, FinishedTrackOfAnotherPlaylistDoesNotAdvance)
{
    Open();
    player.PlayNextTrack(); // a
    player.LoadPlaylist(Playlist{"other", {"x"}, true});
    player.OpenPlaylist("other"); // nothing plays yet: the track player still has "a"
    Engine::LogCapture log;
    audio.Finish("a");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "PlaylistPlayer: A song just finished but ActiveTrack is null"));
    // The end of "a" belongs to the playlist that was left, so it must not push the new one from
    // -1 to 0 and start "x".
    EXPECT_EQ(player.Cursor(), -1);
}
