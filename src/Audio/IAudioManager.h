#pragma once
#include "Common/Event.h"
#include <string>
#include <string_view>

namespace Moltrask
{
// What the music players need of the audio manager.
class IAudioManager
{
public:
    virtual ~IAudioManager() = default;

    virtual bool PlayFromStart(std::string_view trackName, float fadeDuration) = 0;
    // A fade of positive infinity selects the music player's global cross-fade time.
    virtual bool CrossFade(std::string_view trackName, float fadeDuration) = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual void Stop(float fadeDuration) = 0;
    virtual Event<const std::string&>& TrackFinished() = 0;
};
} // namespace Moltrask
