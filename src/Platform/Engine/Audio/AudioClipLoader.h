#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Audio/AudioClip.h"

namespace Engine
{
struct ClipLoadResult
{
    std::shared_ptr<const AudioClip> clip; // null on failure
    std::string error;                     // why it failed, ready for the log
    explicit operator bool() const { return clip != nullptr; }
};

// Reads WAV (PCM 8/16/24/32-bit, float 32-bit) and OGG Vorbis files into clips, converting them to
// 48 kHz stereo. Malformed or unsupported files give an error naming the file and the fault; nothing
// here throws.
class AudioClipLoader
{
public:
    static ClipLoadResult LoadFile(const std::filesystem::path& path);
    // Decodes file contents; the format is recognised from the bytes, not from the name.
    static ClipLoadResult Decode(std::string name, std::string_view bytes);
};
} // namespace Engine
