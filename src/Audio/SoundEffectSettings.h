#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
class AudioClip;
}

namespace Moltrask
{
class SoundEffect;

// Designer data of one clip variant: the clip by name, its ranges and limits.
struct ClipVariantSettings
{
    std::string Clip;
    float MinVolume = 1.0f;
    float MaxVolume = 1.0f;
    float MinPitch = 1.0f;
    float MaxPitch = 1.0f;
    int HardCap = 0;
    float Delay = 0.0f;
};

// Designer data of one sound effect.
struct SoundEffectSettings
{
    using ClipResolver = std::function<std::shared_ptr<const Engine::AudioClip>(std::string_view)>;

    float MasterDelay = 0.0f;
    std::vector<ClipVariantSettings> Clips;

    // Gives the effect its delay and variants; a clip the resolver cannot find is left out (the
    // resolver has said why).
    void ApplyTo(SoundEffect& effect, const ClipResolver& resolve) const;
};
} // namespace Moltrask
