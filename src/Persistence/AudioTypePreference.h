#pragma once
#include "Gameplay/Core/GameplayHost.h"
#include "Persistence/Preferences.h"

namespace Zarnith
{
// The play field's music toggle: switches the audio type preference.
class AudioTypePreference final : public IAudioTypeToggle
{
public:
    void ToggleMusicWithSfx() override { Preferences::ToggleAudioType(); }
};
} // namespace Zarnith
