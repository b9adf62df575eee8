#pragma once
#include <filesystem>
#include <string>

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Rendering/Image.h"

namespace Engine
{
// Writes pictures as PNG files, atomically like every file the game owns.
class PngFile
{
public:
    static WriteResult Save(const Image& image, const std::filesystem::path& path,
                            FileSystem& files = FileSystem::Default());
    // Encodes to PNG bytes; empty when the image is empty.
    static std::string Encode(const Image& image);
};
} // namespace Engine
