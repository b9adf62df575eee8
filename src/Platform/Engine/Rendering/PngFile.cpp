/*
 * Encodes a picture in memory first and then writes the finished bytes in one go, so an empty
 * picture touches neither folders nor files.
 */
#include "Platform/Engine/Rendering/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace Engine
{
std::string PngFile::Encode(const Image& image)
{
    std::string bytes;
    if (image.IsEmpty())
        return bytes;
    // The encoder hands its output to the callback, which appends it to bytes; the last argument
    // is the row stride.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &bytes, image.width, image.height, 4, image.pixels.data(), image.width * 4);
    return bytes;
}

WriteResult PngFile::Save(const Image& image, const std::filesystem::path& path, FileSystem& files)
{
    const std::string bytes = Encode(image);
    if (bytes.empty())
        return {false, "empty image"};
    // With an error_code a folder failure does not throw; the result returned is the write's.
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    return files.WriteAtomic(path, bytes);
}
} // namespace Engine
