/*
 * Turns designer data into runtime clip variants and hands them, with the master delay, to a sound
 * effect.
 */
#include "Audio/SoundEffectSettings.h"
#include "Audio/SoundEffect.h"

namespace Moltrask
{
void SoundEffectSettings::ApplyTo(SoundEffect& effect, const ClipResolver& resolve) const
{
    std::vector<ClipVariant> variants;
    variants.reserve(Clips.size());
    for (const ClipVariantSettings& settings : Clips)
    {
        auto clip = resolve(settings.Clip);
        // Skipping closes the gap, so later indices shift: if the second of three clips is
        // missing, the third becomes index 1.
        if (!clip)
            continue;
        variants.push_back(ClipVariant{std::move(clip), settings.MinVolume, settings.MaxVolume, settings.MinPitch,
                                       settings.MaxPitch, settings.HardCap, settings.Delay});
    }
    effect.SetMasterDelay(MasterDelay);
    effect.SetClips(std::move(variants));
}
} // namespace Moltrask
