#pragma once
#include "Audio/Playlist.h"
#include "Common/Event.h"
#include <string>
#include <string_view>

namespace Moltrask
{
class IPlaylistPlayer
{
public:
    virtual ~IPlaylistPlayer() = default;

    virtual bool LoadPlaylist(const Playlist& playlist) = 0;
    virtual bool UnloadPlaylist(std::string_view playlistName) = 0;
    virtual bool OpenPlaylist(std::string_view playlistName) = 0;
    // Null without an open playlist.
    virtual const Playlist* ActivePlaylist() const = 0;
    virtual int Cursor() const = 0;
    // Empty without a current track.
    virtual const std::string& ActiveTrack() const = 0;
    virtual bool PlayPreviousTrack() = 0;
    virtual bool PlayNextTrack() = 0;
    // -1 resumes the current track, or begins the playlist.
    virtual bool Play(int trackIndex) = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual Event<>& TrackStarted() = 0;
    virtual Event<>& TrackStopped() = 0;
    virtual Event<>& TrackFinished() = 0;
    virtual Event<>& TracksExhausted() = 0;
};
} // namespace Moltrask
