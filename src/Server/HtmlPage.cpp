/*
 * Assembles an HTML page as one string: the appending calls return the page so that they chain,
 * and Finish wraps the collected body in the document with its title and style. Markup adds its
 * input verbatim while Text escapes it, so player names and other data belong in Text.
 */
#include "Server/HtmlPage.h"

#include <cstdint>

namespace Zarnith::Server
{
namespace
{
// Sent inside each page, so no second request is needed for it. Columns of class "wide" vanish at
// 600px and below.
constexpr const char* kStyle = R"(
:root { color-scheme: dark; --accent: #4fd1c5; }
* { box-sizing: border-box; }
body { margin: 0; background: #11131a; color: #e8e8f0; font: 16px/1.45 system-ui, "DejaVu Sans", sans-serif; }
main { max-width: 860px; margin: 0 auto; padding: 16px; }
h1 { font-size: 1.5rem; margin: 8px 0 16px; }
a { color: var(--accent); }
nav { margin-bottom: 12px; }
table { width: 100%; border-collapse: collapse; }
th, td { padding: 8px 6px; text-align: left; border-bottom: 1px solid #2a2e3a; overflow-wrap: anywhere; }
td.number, th.number { text-align: right; font-variant-numeric: tabular-nums; }
tr.marked { background: #263a3a; outline: 2px solid var(--accent); }
dl { display: grid; grid-template-columns: max-content 1fr; gap: 6px 16px; }
dt { color: #9aa0b4; }
dd { margin: 0; overflow-wrap: anywhere; }
.actions { display: flex; flex-wrap: wrap; gap: 12px; margin: 20px 0; }
.button { display: inline-block; padding: 12px 18px; border-radius: 10px; background: #232838; text-decoration: none; }
.pages { display: flex; justify-content: space-between; margin: 16px 0; }
@media (max-width: 600px) { .wide { display: none; } body { font-size: 15px; } main { padding: 10px; } }
)";
} // namespace

HtmlPage::HtmlPage(std::string_view title) : m_title(title) {}

HtmlPage& HtmlPage::Markup(std::string_view html)
{
    m_body += html;
    return *this;
}

HtmlPage& HtmlPage::Text(std::string_view text)
{
    m_body += Escape(text);
    return *this;
}

HtmlPage& HtmlPage::Number(std::int64_t number)
{
    m_body += std::to_string(number);
    return *this;
}

std::string HtmlPage::Finish() const
{
    // The title is stored raw and escaped here. The body is already in its final form; escaping it
    // again would show its tags as text.
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>" +
           Escape(m_title) + " · Zarnith</title><style>" + kStyle + "</style></head><body><main>" + m_body +
           "</main></body></html>\n";
}

std::string HtmlPage::Escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text)
        switch (c)
        {
        // One pass over the input, so the ampersands written here are not escaped again: "<" gives
        // "&lt;", not "&amp;lt;". Both quotes are covered, so the result also fits in a quoted
        // attribute.
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    return escaped;
}

std::string HtmlPage::PathSegment(std::string_view text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text)
    {
        // Plain char may be signed, and a negative value would index outside kHex. As unsigned,
        // byte 0xE9 gives 14 and 9, hence "%E9".
        const auto byte = static_cast<unsigned char>(c);
        // A slash is not in this set and becomes "%2F", so the text stays a single path segment.
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || c == '-' ||
            c == '_' || c == '.' || c == '~')
            encoded += c;
        else
        {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 15];
        }
    }
    return encoded;
}
} // namespace Zarnith::Server
