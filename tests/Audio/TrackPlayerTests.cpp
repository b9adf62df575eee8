/*
 * Pins down the state machine of TrackPlayer against a fake audio manager that records each
 * request. A table covers the calls by starting state: Prepare brings a new player there, Call
 * performs the one operation under test, and the loop compares the answer, the new state and the
 * recorded request. The other tests cover what a single transition can't show: the events, the
 * warnings, and reports of finished tracks that come too late or at the wrong moment.
 */
#include "Audio/FakeAudioManager.h"
#include "Audio/TrackPlayer.h"
#include "Platform/Engine/Debug.h"
#include <gtest/gtest.h>

using Moltrask::TrackPlayer;
using Moltrask::TrackPlayerState;

namespace
{
struct Transition
{
    const char* name;
    TrackPlayerState from;
    const char* call; // "play A", "play B", "play", "pause", "stop"
    bool result;
    TrackPlayerState to;
    const char* audioCall; // what reaches the audio manager, "" for nothing
};

// Brings a player whose current track is "A" into the wanted state.
void Prepare(TrackPlayer& player, AudioTests::FakeAudioManager& audio, TrackPlayerState state)
{
    // A new player is already without a track, and nothing has been recorded that would need
    // clearing.
    if (state == TrackPlayerState::NoTrack)
        return;
    player.Play("A");
    if (state == TrackPlayerState::Paused)
        player.Pause();
    if (state == TrackPlayerState::Stopped)
        player.Stop();
    // Forgets the calls made on the way to the state, so that the row sees only what its own call
    // causes.
    audio.calls.clear();
}

bool Call(TrackPlayer& player, const std::string& call)
{
    if (call == "play A")
        return player.Play("A");
    if (call == "play B")
        return player.Play("B");
    if (call == "play")
        return player.Play();
    if (call == "pause")
        return player.Pause();
    // Any text not matched above ends up here, so a new kind of call needs its own branch or its
    // row would test Stop.
    return player.Stop();
}
} // namespace

TEST(TrackPlayerTests, TransitionTable)
{
    using S = TrackPlayerState;
    // Only a player that is playing cross-fades to a new name; from paused or stopped the new
    // track simply starts. For the same name the state decides: nothing while playing, a resume
    // when paused, a restart when stopped. Asking for the state the player is already in succeeds
    // without an audio call, but pausing a stopped track fails.
    const Transition cases[] = {
        {"new name from nothing starts", S::NoTrack, "play B", true, S::Playing, "start B"},
        {"new name when stopped starts", S::Stopped, "play B", true, S::Playing, "start B"},
        {"new name when paused starts", S::Paused, "play B", true, S::Playing, "start B"},
        {"new name while playing cross-fades", S::Playing, "play B", true, S::Playing, "crossfade B"},
        {"same name while playing does nothing", S::Playing, "play A", true, S::Playing, ""},
        {"same name when paused resumes", S::Paused, "play A", true, S::Playing, "resume"},
        {"same name when stopped restarts", S::Stopped, "play A", true, S::Playing, "start A"},
        {"play without track", S::NoTrack, "play", false, S::NoTrack, ""},
        {"play when stopped restarts", S::Stopped, "play", true, S::Playing, "start A"},
        {"play when paused resumes", S::Paused, "play", true, S::Playing, "resume"},
        {"play while playing", S::Playing, "play", true, S::Playing, ""},
        {"pause without track", S::NoTrack, "pause", false, S::NoTrack, ""},
        {"pause when stopped", S::Stopped, "pause", false, S::Stopped, ""},
        {"pause when paused", S::Paused, "pause", true, S::Paused, ""},
        {"pause while playing", S::Playing, "pause", true, S::Paused, "pause"},
        {"stop without track", S::NoTrack, "stop", false, S::NoTrack, ""},
        {"stop when stopped", S::Stopped, "stop", true, S::Stopped, ""},
        {"stop when paused", S::Paused, "stop", true, S::Stopped, "stop"},
        {"stop while playing", S::Playing, "stop", true, S::Stopped, "stop"},
    };
    for (const Transition& c : cases)
    {
        SCOPED_TRACE(c.name);
        AudioTests::FakeAudioManager audio({"A", "B"});
        TrackPlayer player(audio);
        Prepare(player, audio, c.from);
        // If the preparation went wrong the row would prove nothing, so this ends the whole test
        // instead of going on with misleading results.
        ASSERT_EQ(player.State(), c.from);
        EXPECT_EQ(Call(player, c.call), c.result);
        EXPECT_EQ(player.State(), c.to);
        EXPECT_EQ(audio.Last(), c.audioCall);
        // Last shows just the final call. The count makes sure that no other came before it, such
        // as a "stop" ahead of "start B".
        EXPECT_LE(audio.calls.size(), 1u);
    }
}

TEST(TrackPlayerTests, StartRaisesTrackStartedAndFailureForgetsTheTrack)
{
    Engine::LogCapture log;
    AudioTests::FakeAudioManager audio({"A"});
    TrackPlayer player(audio);
    int started = 0;
    player.TrackStarted().Add([&] { ++started; });

    EXPECT_TRUE(player.Play("A"));
    EXPECT_EQ(started, 1);
    // The failed start doesn't fall back to "A": the player ends up with no track and an empty
    // name, and TrackStarted is not raised again.
    EXPECT_FALSE(player.Play("missing"));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(player.State(), TrackPlayerState::NoTrack);
    EXPECT_EQ(player.CurrentTrack(), "");

    EXPECT_FALSE(player.Play(""));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "TrackPlayer: cannot play track with empty name"));
    // Fails because the failed start above left no track to go back to.
    EXPECT_FALSE(player.Play());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "TrackPlayer: There is no track to play"));
}

TEST(TrackPlayerTests, FinishedReportCountsOnlyForTheCurrentPlayingTrack)
{
    AudioTests::FakeAudioManager audio({"A", "B"});
    TrackPlayer player(audio);
    int finished = 0;
    player.TrackFinished().Add([&] { ++finished; });

    player.Play("A");
    player.Play("B");
    // Playing "B" over "A" is a cross-fade, so the end of "A" may still be reported while "B" is
    // current. Taking it for the end of "B" would stop the wrong track.
    audio.Finish("A"); // the faded-out track, stale
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(player.IsPlaying());

    player.Pause();
    // The name matches this time, but a paused track can't have ended, so the report is dropped
    // and the pause holds.
    audio.Finish("B");
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(player.IsPaused());

    player.Play();
    audio.Finish("B");
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(player.IsStopped());
    // The first report moved the player to stopped, so a repeated one raises no second event.
    audio.Finish("B");
    EXPECT_EQ(finished, 1);
}
