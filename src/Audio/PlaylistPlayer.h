/*
 * Declares a player that steps through named playlists and hands the sounding of tracks to an
 * ITrackPlayer. Each loaded playlist is stored with its own cursor, and a pointer picks out the
 * entry the playback calls work on. Four events of its own tell listeners about progress, and two
 * tokens hold subscriptions for the player's lifetime.
 */
#pragma once
#include "Audio/IPlaylistPlayer.h"
#include "Audio/ITrackPlayer.h"
#include <map>

namespace Moltrask
{
// Keeps named playlists, each with its own cursor, and steps through the open one.
class PlaylistPlayer final : public IPlaylistPlayer
{
public:
    explicit PlaylistPlayer(ITrackPlayer& trackPlayer);
    ~PlaylistPlayer() override;
    PlaylistPlayer(const PlaylistPlayer&) = delete;
    PlaylistPlayer& operator=(const PlaylistPlayer&) = delete;

    bool LoadPlaylist(const Playlist& playlist) override;
    bool UnloadPlaylist(std::string_view playlistName) override;
    bool OpenPlaylist(std::string_view playlistName) override;
    const Playlist* ActivePlaylist() const override;
    int Cursor() const override;
    const std::string& ActiveTrack() const override;
    bool PlayPreviousTrack() override;
    bool PlayNextTrack() override;
    bool Play(int trackIndex) override;
    void Pause() override;
    void Stop() override;

    Event<>& TrackStarted() override { return m_trackStarted; }
    Event<>& TrackStopped() override { return m_trackStopped; }
    Event<>& TrackFinished() override { return m_trackFinished; }
    Event<>& TracksExhausted() override { return m_tracksExhausted; }

    // The cursor one step away; -1 when it falls off an end of a playlist that does not loop.
    static int NextCursor(int cursor, int delta, int trackCount, bool looping);

private:
    struct Entry
    {
        Playlist m_playlist;
        // -1 is no track, the same value NextCursor gives for running off an end.
        int m_cursor = -1;

        const std::string& CurrentTrack() const;
        int TracksCount() const { return static_cast<int>(m_playlist.Tracks.size()); }
    };

    bool PlayNext(int delta, bool looping);
    bool PlayOrResetCursor();
    void OnSongFinished();

    // The transparent std::less<> lets a string_view be looked up without building a std::string.
    std::map<std::string, Entry, std::less<>> m_loadedPlaylists;
    ITrackPlayer& m_trackPlayer;
    // Points into the map: loading or erasing other entries leaves it valid, but erasing this one
    // leaves it dangling.
    Entry* m_activeEntry = nullptr;
    Event<> m_trackStarted;
    Event<> m_trackStopped;
    Event<> m_trackFinished;
    Event<> m_tracksExhausted;
    EventToken m_startedToken;
    EventToken m_finishedToken;
};
} // namespace Moltrask
