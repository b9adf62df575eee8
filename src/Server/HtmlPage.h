#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Zarnith::Server
{
// One server-rendered page: a title, a body written in pieces, one style sheet of its own (no
// outside asset), laid out for phone and desktop widths alike.
class HtmlPage
{
public:
    explicit HtmlPage(std::string_view title);

    // Markup this server wrote; never anything a player sent.
    HtmlPage& Markup(std::string_view html);
    // Anything else: escaped.
    HtmlPage& Text(std::string_view text);
    HtmlPage& Number(std::int64_t number);
    std::string Finish() const;

    // Text made safe between tags and inside quoted attributes.
    static std::string Escape(std::string_view text);
    // One path segment of a URL, percent-encoded (then safe in an attribute too).
    static std::string PathSegment(std::string_view text);

private:
    std::string m_title;
    std::string m_body;
};
} // namespace Zarnith::Server
