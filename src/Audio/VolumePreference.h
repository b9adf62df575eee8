#pragma once
#include "Common/Event.h"

namespace Engine
{
class Mixer;
}

namespace Zarnith
{
// Keeps the mixer's music and effects buses at the player's volumes, from the start and at once
// whenever they change.
class VolumePreference
{
public:
    explicit VolumePreference(Engine::Mixer& mixer);
    ~VolumePreference();
    VolumePreference(const VolumePreference&) = delete;
    VolumePreference& operator=(const VolumePreference&) = delete;

    // Loudness follows the square of the percentage, so equal steps sound about equal.
    static float GainOf(int percent);

private:
    void Apply();

    Engine::Mixer& m_mixer;
    Moltrask::EventToken m_token;
};
} // namespace Zarnith
