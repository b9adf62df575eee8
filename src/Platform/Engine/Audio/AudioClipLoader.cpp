/*
 * Turns the bytes of an audio file into a clip in the mixer's format. LoadFile reads the file and
 * hands its bytes to Decode, which picks a decoder by content, refuses channel counts, rates and
 * lengths outside fixed limits, bounds the samples and passes them through ToStereo and then
 * Resample. A failure travels back as a result with a null clip and an error text, to which
 * LoadFile adds the path.
 */
#include "Platform/Engine/Audio/AudioClipLoader.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Audio/DecodedAudio.h"
#include "Platform/Engine/Audio/OggDecoder.h"
#include "Platform/Engine/Audio/WavDecoder.h"
#include "Platform/Engine/FileSystem.h"

namespace Engine
{
namespace
{
constexpr float kSampleLimit = 8.0f; // beyond any sane headroom of a float file
constexpr int kMaxChannels = 16;
constexpr int kMinSampleRate = 1000;
constexpr int kMaxSampleRate = 384000;
constexpr double kMaxSeconds = 600.0; // music loops are seconds long; this bounds the memory

// Stereo at the file's rate: mono is doubled, more channels keep their first two.
std::vector<float> ToStereo(const DecodedAudio& audio)
{
    // The division relies on Decode having refused a channel count below 1.
    const std::size_t frames = audio.samples.size() / static_cast<std::size_t>(audio.channels);
    if (audio.channels == 2)
        return audio.samples;
    std::vector<float> stereo(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
    {
        const float* frame = audio.samples.data() + i * static_cast<std::size_t>(audio.channels);
        stereo[2 * i] = frame[0];
        stereo[2 * i + 1] = audio.channels > 1 ? frame[1] : frame[0];
    }
    return stereo;
}

// Linear interpolation to 48 kHz. The last frames interpolate towards the first, so a clip made to
// loop stays seamless; sounds that start from silence are unaffected.
std::vector<float> Resample(std::vector<float> stereo, int rate)
{
    if (rate == AudioClip::kSampleRate)
        return stereo;
    const std::size_t inFrames = stereo.size() / 2;
    if (inFrames == 0)
        return stereo;
    // Input frames per output frame: a 24000 Hz file gives 0.5, so 100 input frames become 200,
    // and output frame 3 reads position 1.5, halfway between input frames 1 and 2.
    const double ratio = static_cast<double>(rate) / AudioClip::kSampleRate;
    const auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) / ratio));
    std::vector<float> out(outFrames * 2);
    for (std::size_t i = 0; i < outFrames; ++i)
    {
        const double position = static_cast<double>(i) * ratio;
        const auto index = static_cast<std::size_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        const std::size_t a = index % inFrames;
        // Wraps past the end: with 100 input frames, index 99 blends towards frame 0.
        const std::size_t b = (index + 1) % inFrames;
        for (int c = 0; c < 2; ++c)
            out[2 * i + c] = stereo[2 * a + c] + (stereo[2 * b + c] - stereo[2 * a + c]) * fraction;
    }
    return out;
}
} // namespace

ClipLoadResult AudioClipLoader::LoadFile(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = FileSystem::Default().ReadAll(path);
    if (!bytes)
        return {nullptr, "Cannot read audio file " + path.string()};
    ClipLoadResult result = Decode(path.stem().string(), *bytes);
    // Decode's message tells only the fault, so the path goes in front of it here.
    if (!result)
        result.error = "Malformed audio file " + path.string() + ": " + result.error;
    return result;
}

ClipLoadResult AudioClipLoader::Decode(std::string name, std::string_view bytes)
{
    DecodedAudio audio;
    std::string error;
    bool decoded = false;
    if (WavDecoder::LooksLikeWav(bytes))
        decoded = WavDecoder::Decode(bytes, audio, error);
    else if (OggDecoder::LooksLikeOgg(bytes))
        decoded = OggDecoder::Decode(bytes, audio, error);
    else
        error = "neither WAV nor Ogg Vorbis";
    if (!decoded)
        return {nullptr, error};
    // The channel and rate checks come first because the length computed below divides by both.
    if (audio.channels < 1 || audio.channels > kMaxChannels)
        return {nullptr, "unsupported channel count " + std::to_string(audio.channels)};
    if (audio.sampleRate < kMinSampleRate || audio.sampleRate > kMaxSampleRate)
        return {nullptr, "unsupported sample rate " + std::to_string(audio.sampleRate)};
    if (audio.samples.size() < static_cast<std::size_t>(audio.channels))
        return {nullptr, "no samples"};
    const double seconds = static_cast<double>(audio.samples.size() / static_cast<std::size_t>(audio.channels)) / audio.sampleRate;
    if (seconds > kMaxSeconds)
        return {nullptr, "longer than " + std::to_string(static_cast<int>(kMaxSeconds)) + " seconds"};
    // Float files and damaged streams may hold anything; a NaN or an infinity would poison the mix.
    for (float& sample : audio.samples)
        sample = std::isfinite(sample) ? std::clamp(sample, -kSampleLimit, kSampleLimit) : 0.0f;
    std::vector<float> samples = Resample(ToStereo(audio), audio.sampleRate);
    // A tiny clip at a high rate can round to nothing: one frame at 384000 Hz makes 0.125 output
    // frames, hence none.
    if (samples.empty())
        return {nullptr, "no samples"};
    return {std::make_shared<const AudioClip>(std::move(name), std::move(samples)), {}};
}
} // namespace Engine
