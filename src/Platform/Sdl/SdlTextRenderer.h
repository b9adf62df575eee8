#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "Platform/Engine/Rendering/ITextRenderer.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine
{
// Glyph metrics and glyph pictures through SDL_ttf, regular and bold faces opened once per pixel
// size, advances remembered so that measuring warm text asks nothing of SDL_ttf. It needs no
// video: the headless game lays out text with it too.
class SdlTextRenderer final : public ITextRenderer
{
public:
    static std::filesystem::path DefaultRegularFont();
    static std::filesystem::path DefaultBoldFont();

    // Throws std::runtime_error naming the file when a face cannot be opened.
    SdlTextRenderer(std::filesystem::path regular = DefaultRegularFont(), std::filesystem::path bold = DefaultBoldFont());
    ~SdlTextRenderer() override;
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    FontMetrics Metrics(float pixelSize, bool bold) override;
    float Advance(char32_t codePoint, float pixelSize, bool bold) override;
    float Kerning(char32_t left, char32_t right, float pixelSize, bool bold) override;
    bool RenderGlyph(char32_t codePoint, float pixelSize, bool bold, GlyphBitmap& out) override;

private:
    struct Face
    {
        TTF_Font* font = nullptr;
        FontMetrics metrics;
        std::array<float, 128> asciiAdvances{}; // negative: not asked yet
        std::unordered_map<char32_t, float> otherAdvances;
    };
    Face& FaceFor(float pixelSize, bool bold);

    std::filesystem::path m_regular;
    std::filesystem::path m_bold;
    std::map<std::pair<int, bool>, Face> m_faces;
};
} // namespace Engine
