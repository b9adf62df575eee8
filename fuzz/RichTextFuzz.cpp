// Lays out any bytes as rich text, wrapped narrow: runs must stay inside their spans' text and
// every link index must name a link.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "../tests/Support/FixedAdvanceFont.h"
#include "Platform/Engine/Rendering/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TestSupport::FixedAdvanceFont font;
    Engine::TextStyle style;
    style.size = 10.0f;
    Engine::TextLayout layout;
    layout.Build(Engine::RichText::Parse(std::string_view(reinterpret_cast<const char*>(data), size), style), font,
                 {40.0f, Engine::TextAlignment::Center, 1.0f});
    const Engine::RichTextDocument& document = layout.Document();
    for (const Engine::TextSpan& span : document.spans)
        if (span.style.link >= static_cast<int>(document.links.size()))
            std::abort();
    for (const Engine::LaidOutRun& run : layout.Runs())
        if (run.begin > run.end || run.end > document.spans[static_cast<std::size_t>(run.span)].text.size())
            std::abort();
    layout.LinkAt({5.0f, 5.0f});
    return 0;
}
