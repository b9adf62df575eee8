/*
 * Turns markup into a flat list of styled text spans plus a table of link ids. Parse walks the
 * text once, collecting characters in a pending run; a tag that ReadTag recognises and whose
 * argument is valid closes that run and changes the current style. Opening tags save the style
 * they replace on a stack, and closing tags restore it. Whatever is not applied as a tag is copied
 * to the output one character at a time, so malformed markup never raises an error.
 */
#include "Platform/Engine/Rendering/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace Engine
{
namespace
{
enum class TagKind
{
    Color,
    Bold,
    Size,
    Link
};

// The argument is a view into the markup, so a Tag must not outlive it; Parse copies link ids into
// the document.
struct Tag
{
    TagKind kind;
    bool closing;
    std::string_view argument;
};

// Compares without regard to ASCII case, so <B> equals <b>. The casts matter because std::tolower
// is undefined for negative char values, which UTF-8 bytes can be.
bool Equals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<Tag> ReadTag(std::string_view body)
{
    const bool closing = !body.empty() && body[0] == '/';
    if (closing)
        body.remove_prefix(1);
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    std::string_view argument = equals == std::string_view::npos ? std::string_view{} : body.substr(equals + 1);
    // Only a matching pair of quotes is removed; a lone or mixed quote stays part of the argument.
    if (argument.size() >= 2 && (argument.front() == '"' || argument.front() == '\'') &&
        argument.back() == argument.front())
        argument = argument.substr(1, argument.size() - 2);

    static constexpr std::array<std::pair<std::string_view, TagKind>, 4> kNames{
        {{"color", TagKind::Color}, {"b", TagKind::Bold}, {"size", TagKind::Size}, {"link", TagKind::Link}}};
    for (const auto& [tagName, kind] : kNames)
        if (Equals(name, tagName))
        {
            const bool takesArgument = kind != TagKind::Bold;
            // A closing tag may not carry '=', and an opening tag must have it exactly when its
            // kind takes an argument: </color=red>, <color> and <b=1> are all refused. <link=>
            // passes with an empty id.
            if (closing ? equals != std::string_view::npos : takesArgument != (equals != std::string_view::npos))
                return std::nullopt;
            return Tag{kind, closing, argument};
        }
    return std::nullopt;
}

// A percentage is relative to the size in force at the tag, so nested ones multiply: 50% inside
// 50% of 36 gives 9.
std::optional<float> ParseSize(std::string_view text, float current)
{
    const bool percent = !text.empty() && text.back() == '%';
    if (percent)
        text.remove_suffix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12px" fails. Writing the test as !(value > 0) also
    // refuses NaN, which from_chars can read. The upper limit applies to the written number,
    // before the percentage is taken.
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0.0f) || value > 1000.0f)
        return std::nullopt;
    return percent ? current * value / 100.0f : value;
}
} // namespace

std::string RichTextDocument::PlainText() const
{
    std::string text;
    for (const TextSpan& span : spans)
        text += span.text;
    return text;
}

std::optional<Color> RichText::ParseColor(std::string_view text)
{
    if (!text.empty() && text[0] == '#')
    {
        if (text.size() != 7 && text.size() != 9)
            return std::nullopt;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
        // Stopping early means a character that is not a hex digit, as in "#12G456".
        if (error != std::errc{} || end != text.data() + text.size())
            return std::nullopt;
        if (text.size() == 7)
            return Color::FromHex(value);
        // With eight digits the lowest byte is alpha: #FF000080 splits into 0xFF0000 and 128 /
        // 255, about 0.5.
        return Color::FromHex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
    }
    static constexpr std::array<std::pair<std::string_view, unsigned>, 14> kNamed{{
        {"red", 0xFF0000}, {"green", 0x008000}, {"blue", 0x0000FF}, {"white", 0xFFFFFF}, {"black", 0x000000},
        {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF}, {"orange", 0xFFA500},
        {"purple", 0x800080}, {"grey", 0x808080}, {"gray", 0x808080}, {"lime", 0x00FF00}, {"brown", 0xA52A2A},
    }};
    for (const auto& [name, rgb] : kNamed)
        if (Equals(text, name))
            return Color::FromHex(rgb);
    return std::nullopt;
}

RichTextDocument RichText::Plain(std::string_view text, const TextStyle& base)
{
    RichTextDocument document;
    if (!text.empty())
        document.spans.push_back({std::string(text), base});
    return document;
}

RichTextDocument RichText::Parse(std::string_view markup, const TextStyle& base)
{
    RichTextDocument document;
    // One stack of styles; each entry remembers which tag opened it, so closings must match.
    std::vector<std::pair<TagKind, TextStyle>> stack;
    TextStyle style = base;
    std::string pending;

    // Ends the pending run in the current style, so it has to run before style changes. A run
    // whose style equals that of the last span is joined to it: "a<b></b>c" yields the single span
    // "ac".
    const auto flush = [&] {
        if (pending.empty())
            return;
        if (!document.spans.empty())
        {
            TextSpan& last = document.spans.back();
            const TextStyle& s = last.style;
            if (s.color == style.color && s.bold == style.bold && s.size == style.size && s.link == style.link)
            {
                last.text += pending;
                pending.clear();
                return;
            }
        }
        document.spans.push_back({std::move(pending), style});
        pending.clear();
    };

    std::size_t i = 0;
    while (i < markup.size())
    {
        const char c = markup[i];
        // When the text up to '>' is no tag, only the '<' is emitted and scanning resumes right
        // after it. In "a < b <b>x" the first '<' therefore stays as text while <b> still works.
        const std::size_t close = c == '<' ? markup.find('>', i + 1) : std::string_view::npos;
        const std::optional<Tag> tag =
            close == std::string_view::npos ? std::nullopt : ReadTag(markup.substr(i + 1, close - i - 1));
        bool applied = false;
        if (tag && !tag->closing)
        {
            TextStyle next = style;
            switch (tag->kind)
            {
            case TagKind::Color:
                if (const auto color = ParseColor(tag->argument))
                {
                    next.color = *color;
                    applied = true;
                }
                break;
            case TagKind::Bold:
                next.bold = true;
                applied = true;
                break;
            case TagKind::Size:
                if (const auto size = ParseSize(tag->argument, style.size))
                {
                    next.size = *size;
                    applied = true;
                }
                break;
            case TagKind::Link:
                // Each opening link gets its own entry, even for a repeated id, so neighbouring
                // links with equal ids remain separate spans.
                next.link = static_cast<int>(document.links.size());
                document.links.emplace_back(tag->argument);
                applied = true;
                break;
            }
            if (applied)
            {
                flush();
                // The whole previous style is saved, so closing the tag needs no knowledge of what
                // it changed.
                stack.emplace_back(tag->kind, style);
                style = next;
            }
        }
        else if (tag && !stack.empty() && stack.back().first == tag->kind)
        {
            flush();
            style = stack.back().second;
            stack.pop_back();
            applied = true;
        }
        if (applied)
        {
            i = close + 1;
            continue;
        }
        pending += c;
        ++i;
    }
    // Emits the last run; tags still open here simply last to the end of the text.
    flush();
    return document;
}
} // namespace Engine
