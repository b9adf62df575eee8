#include "Platform/Sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cmath>
#include <stdexcept>

namespace Engine
{
namespace
{
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu";
}

std::filesystem::path SdlTextRenderer::DefaultRegularFont() { return std::filesystem::path(kFontFolder) / "DejaVuSans.ttf"; }

std::filesystem::path SdlTextRenderer::DefaultBoldFont()
{
    return std::filesystem::path(kFontFolder) / "DejaVuSans-Bold.ttf";
}

SdlTextRenderer::SdlTextRenderer(std::filesystem::path regular, std::filesystem::path bold)
    : m_regular(std::move(regular)), m_bold(std::move(bold))
{
    for (const auto& face : {m_regular, m_bold})
        if (!std::filesystem::is_regular_file(face))
            throw std::runtime_error("Font file not found: " + face.string() + " (package fonts-dejavu-core)");
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    Font(36.0f, false); // fail now, not in the middle of a frame
    Font(36.0f, true);
}

SdlTextRenderer::~SdlTextRenderer()
{
    for (auto& [key, font] : m_fonts)
        TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* SdlTextRenderer::Font(float pixelSize, bool bold)
{
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    const auto key = std::make_pair(size, bold);
    if (auto found = m_fonts.find(key); found != m_fonts.end())
        return found->second;
    const std::filesystem::path& path = bold ? m_bold : m_regular;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font)
        throw std::runtime_error("Cannot open font " + path.string() + ": " + TTF_GetError());
    m_fonts.emplace(key, font);
    return font;
}

const char* SdlTextRenderer::Terminated(std::string_view text)
{
    m_buffer.assign(text);
    return m_buffer.c_str();
}

FontMetrics SdlTextRenderer::Metrics(float pixelSize, bool bold)
{
    TTF_Font* font = Font(pixelSize, bold);
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontLineSkip(font))};
}

float SdlTextRenderer::MeasureWidth(std::string_view utf8, float pixelSize, bool bold)
{
    if (utf8.empty())
        return 0.0f;
    int width = 0, height = 0;
    TTF_SizeUTF8(Font(pixelSize, bold), Terminated(utf8), &width, &height);
    return static_cast<float>(width);
}

void SdlTextRenderer::RenderRun(std::string_view utf8, float pixelSize, bool bold, Color32 color, Image& target,
                                int x, int y)
{
    if (utf8.empty() || target.IsEmpty())
        return;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(Font(pixelSize, bold), Terminated(utf8), SDL_Color{color.r, color.g, color.b, 255});
    if (!rendered)
        return;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface)
        return;
    // Straight-alpha "over": the run's coverage times the colour's alpha onto what is there.
    for (int sy = 0; sy < surface->h; ++sy)
    {
        const int ty = y + sy;
        if (ty < 0 || ty >= target.height)
            continue;
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + sy * surface->pitch;
        for (int sx = 0; sx < surface->w; ++sx)
        {
            const int tx = x + sx;
            if (tx < 0 || tx >= target.width)
                continue;
            const std::uint8_t* src = row + sx * 4;
            const float alpha = src[3] / 255.0f * color.a / 255.0f;
            if (alpha <= 0.0f)
                continue;
            const Color32 under = target.At(tx, ty);
            const float underAlpha = under.a / 255.0f;
            const float outAlpha = alpha + underAlpha * (1.0f - alpha);
            const auto mix = [&](std::uint8_t s, std::uint8_t d) {
                return static_cast<std::uint8_t>(
                    std::lround((s * alpha + d * underAlpha * (1.0f - alpha)) / std::max(outAlpha, 1e-6f)));
            };
            target.Set(tx, ty,
                       {mix(src[0], under.r), mix(src[1], under.g), mix(src[2], under.b),
                        static_cast<std::uint8_t>(std::lround(outAlpha * 255.0f))});
        }
    }
    SDL_FreeSurface(surface);
}
} // namespace Engine
