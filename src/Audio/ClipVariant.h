#pragma once
#include "Platform/Engine/Audio/AudioClip.h"
#include <memory>

namespace Moltrask
{
// One sound of an effect with its random ranges and rate limits (designer data; all zero by default).
struct ClipVariant
{
    std::shared_ptr<const Engine::AudioClip> Clip;
    float MinVolume = 0.0f;
    float MaxVolume = 0.0f;
    float MinPitch = 0.0f;
    float MaxPitch = 0.0f;
    // Most instances of this clip sounding at once; 0 or less: no cap.
    int HardCap = 0;
    // Least seconds between two starts of this clip.
    float Delay = 0.0f;
};
} // namespace Moltrask
