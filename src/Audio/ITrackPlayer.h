/*
 * Lets a playlist player drive one current track by name, through boolean results and two events,
 * without knowing the class behind it.
 */
#pragma once
#include "Common/Event.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace Moltrask
{
enum class TrackPlayerState : std::int32_t
{
    NoTrack = 0,
    Stopped = 1,
    Paused = 2,
    Playing = 3
};

class ITrackPlayer
{
public:
    virtual ~ITrackPlayer() = default;

    // Empty when there is no current track.
    virtual const std::string& CurrentTrack() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsPaused() const = 0;
    virtual bool IsStopped() const = 0;
    // PlaylistPlayer takes false as a failed start and resets its cursor.
    virtual bool Play(std::string_view trackName) = 0;
    virtual bool Play() = 0;
    virtual bool Pause() = 0;
    // PlaylistPlayer raises its own TrackStopped only when this returns true.
    virtual bool Stop() = 0;
    virtual Event<>& TrackStarted() = 0;
    virtual Event<>& TrackFinished() = 0;
};
} // namespace Moltrask
