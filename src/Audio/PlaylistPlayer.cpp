/*
 * Plays named playlists through a single track player. A playlist is loaded, then opened to become
 * the active one, then played, and each loaded entry keeps its own cursor, where -1 means no
 * current track. When the track player reports the end of a song, OnSongFinished moves on to the
 * next, so playback carries on without outside calls. The track player must outlive this object,
 * whose destructor unsubscribes from it.
 */
#include "Audio/PlaylistPlayer.h"
#include "Platform/Engine/Debug.h"
#include <stdexcept>

namespace Moltrask
{
namespace
{
// Gives the functions that return a string reference something lasting to refer to when there is
// no track.
const std::string s_noTrack;
}

const std::string& PlaylistPlayer::Entry::CurrentTrack() const
{
    return m_cursor < 0 ? s_noTrack : m_playlist.Tracks[static_cast<std::size_t>(m_cursor)];
}

PlaylistPlayer::PlaylistPlayer(ITrackPlayer& trackPlayer) : m_trackPlayer(trackPlayer)
{
    m_startedToken = m_trackPlayer.TrackStarted().Add([this] { m_trackStarted.Raise(); });
    m_finishedToken = m_trackPlayer.TrackFinished().Add([this] { OnSongFinished(); });
}

PlaylistPlayer::~PlaylistPlayer()
{
    m_trackPlayer.TrackStarted().Remove(m_startedToken);
    m_trackPlayer.TrackFinished().Remove(m_finishedToken);
}

bool PlaylistPlayer::LoadPlaylist(const Playlist& playlist)
{
    if (playlist.Name.empty())
        throw std::invalid_argument("PlaylistPlayer: Playlist name cannot be null or empty");
    // NextCursor divides by the track count, and a cursor of 0 must name a track, so an empty list
    // is refused.
    if (playlist.Tracks.empty())
        throw std::invalid_argument(Engine::Debug::Format("PlaylistPlayer: Playlist {0} has no track", playlist.Name));
    // A second list under a known name is ignored, even if its tracks differ.
    if (m_loadedPlaylists.contains(playlist.Name))
        return false;
    m_loadedPlaylists.emplace(playlist.Name, Entry{playlist, -1});
    return true;
}

bool PlaylistPlayer::UnloadPlaylist(std::string_view playlistName)
{
    const bool isActive = m_activeEntry != nullptr && m_activeEntry->m_playlist.Name == playlistName;
    const auto found = m_loadedPlaylists.find(playlistName);
    if (found != m_loadedPlaylists.end())
    {
        if (isActive)
        {
            Engine::Debug::LogWarning("PlaylistPlayer: Unloading the active playlist '{0}'", playlistName);
            // Stop does nothing without an active entry, so it must run before the pointer is
            // cleared; the pointer in turn must be cleared before the entry it refers to is
            // erased.
            Stop();
            m_activeEntry = nullptr;
        }
        m_loadedPlaylists.erase(found);
    }
    else if (isActive)
    {
        throw std::logic_error(
            Engine::Debug::Format("PlaylistPlayer: Playlist '{0}' was active but not loaded", playlistName));
    }
    // Unloading a name that was not loaded also counts as success.
    return true;
}

bool PlaylistPlayer::OpenPlaylist(std::string_view playlistName)
{
    const auto found = m_loadedPlaylists.find(playlistName);
    if (found == m_loadedPlaylists.end())
    {
        Engine::Debug::LogWarning("PlaylistPlayer: Cannot open playlist '{0}' because it's not found", playlistName);
        return false;
    }
    // Opening neither starts nor stops a track. The pointer refers to the stored entry, so a
    // playlist opened again continues from its own cursor.
    m_activeEntry = &found->second;
    return true;
}

const Playlist* PlaylistPlayer::ActivePlaylist() const
{
    return m_activeEntry ? &m_activeEntry->m_playlist : nullptr;
}

int PlaylistPlayer::Cursor() const { return m_activeEntry ? m_activeEntry->m_cursor : -1; }

const std::string& PlaylistPlayer::ActiveTrack() const
{
    return m_activeEntry ? m_activeEntry->CurrentTrack() : s_noTrack;
}

bool PlaylistPlayer::PlayPreviousTrack() { return PlayNext(-1, true); }

bool PlaylistPlayer::PlayNextTrack() { return PlayNext(+1, true); }

bool PlaylistPlayer::Play(int trackIndex)
{
    if (!m_activeEntry)
        return false;
    if (trackIndex == -1)
    {
        if (m_activeEntry->m_cursor < 0)
            m_activeEntry->m_cursor = 0;
    }
    else if (trackIndex < 0 || trackIndex >= m_activeEntry->TracksCount())
    {
        // Refused rather than trusted: the cursor indexes the track list.
        Engine::Debug::LogWarning("PlaylistPlayer: Track index {0} is out of range in playlist '{1}'", trackIndex,
                                  m_activeEntry->m_playlist.Name);
        return false;
    }
    else
    {
        m_activeEntry->m_cursor = trackIndex;
    }
    return PlayOrResetCursor();
}

void PlaylistPlayer::Pause() { m_trackPlayer.Pause(); }

void PlaylistPlayer::Stop()
{
    // The cursor stays where it is: Play(-1) then returns to the same track, while PlayNextTrack
    // goes on to the one after it.
    if (m_activeEntry && m_trackPlayer.Stop())
        m_trackStopped.Raise();
}

// With 3 tracks, stepping forward from 2 gives 0 when looping and -1 when not. Stepping back from
// -1 starts at 3 and gives 2.
int PlaylistPlayer::NextCursor(int cursor, int delta, int trackCount, bool looping)
{
    // Without a current track, stepping back starts from the end, as stepping forward starts from the front.
    const int from = cursor < 0 && delta < 0 ? trackCount : cursor;
    const int next = from + delta;
    if (!looping)
        return next >= 0 && next < trackCount ? next : -1;
    // The remainder keeps the sign of the dividend: stepping back from 0 of 3 tracks gives -1,
    // which becomes 2.
    const int wrapped = next % trackCount;
    return wrapped < 0 ? wrapped + trackCount : wrapped;
}

bool PlaylistPlayer::PlayNext(int delta, bool looping)
{
    if (!m_activeEntry)
    {
        Engine::Debug::LogWarning("PlaylistPlayer: Couldn't play next track because active playlist is null");
        return false;
    }
    const int next = NextCursor(m_activeEntry->m_cursor, delta, m_activeEntry->TracksCount(), looping);
    // The cursor is left on the track that was last current.
    if (next == -1 && !looping)
    {
        m_tracksExhausted.Raise();
        Engine::Debug::LogWarning("PlaylistPlayer: This was the last track and the playlist doesn't loop");
        return false;
    }
    m_activeEntry->m_cursor = next;
    return PlayOrResetCursor();
}

bool PlaylistPlayer::PlayOrResetCursor()
{
    // Kept in a local because TrackStarted handlers may open another playlist during Play; a
    // failure then still resets the entry that was tried.
    Entry* const entry = m_activeEntry;
    const bool played = m_trackPlayer.Play(entry->CurrentTrack());
    if (!played)
        entry->m_cursor = -1;
    return played;
}

void PlaylistPlayer::OnSongFinished()
{
    if (!m_activeEntry || m_activeEntry->m_cursor < 0)
    {
        Engine::Debug::LogWarning("PlaylistPlayer: A song just finished but ActiveTrack is null");
        return;
    }
    const std::string& active = m_activeEntry->CurrentTrack();
    // The song that ended may belong to a playlist opened earlier; its end must not advance the
    // one that is active now.
    if (active != m_trackPlayer.CurrentTrack())
    {
        Engine::Debug::LogWarning(
            "PlaylistPlayer: Music stopped because the active track ({0}) is different from the current track ({1})",
            active, m_trackPlayer.CurrentTrack());
        return;
    }
    m_trackFinished.Raise();
    // Tested again because a TrackFinished handler may have unloaded the active playlist.
    if (m_activeEntry)
        PlayNext(+1, m_activeEntry->m_playlist.RestartWhenOver);
}
} // namespace Moltrask
