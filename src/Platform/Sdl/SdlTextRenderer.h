#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "Platform/Engine/Rendering/ITextRenderer.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine
{
// Glyph metrics and rendering through SDL_ttf, regular and bold faces opened once per pixel size.
// It needs no video: the headless game lays out text with it too.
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
    float MeasureWidth(std::string_view utf8, float pixelSize, bool bold) override;
    void RenderRun(std::string_view utf8, float pixelSize, bool bold, Color32 color, Image& target, int x,
                   int y) override;

private:
    TTF_Font* Font(float pixelSize, bool bold);
    const char* Terminated(std::string_view text);

    std::filesystem::path m_regular;
    std::filesystem::path m_bold;
    std::map<std::pair<int, bool>, TTF_Font*> m_fonts;
    std::string m_buffer;
};
} // namespace Engine
