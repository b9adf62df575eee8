/*
 * Builds a manual page as roff text from a CLI11 app's options and the prose in Text. Render puts
 * the page together in order, passing prose through Paragraphs and option names through
 * OptionHeading, both of which rely on Escaped. AddFlag ties this to a hidden flag, and rendering
 * waits until that flag is parsed, so options added after AddFlag are included.
 */
#include "Platform/Desktop/ManPage.h"

#include <cstdio>

#include <CLI/CLI.hpp>

#include "Platform/Desktop/BuildInfo.h"

namespace Engine
{
namespace
{
// Text that roff reads as it stands: backslashes escaped, hyphens kept as hyphens, and no line
// that starts like a request.
std::string Escaped(const std::string& text)
{
    std::string out;
    bool lineStart = true;
    for (const char c : text)
    {
        // roff takes a leading dot or apostrophe as a request. The zero-width \& in front prevents
        // that and prints nothing, so ".conf" becomes "\&.conf".
        if (lineStart && (c == '.' || c == '\''))
            out += "\\&";
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
        lineStart = c == '\n';
    }
    return out;
}

// Blank lines separate paragraphs.
std::string Paragraphs(const std::string& text)
{
    std::string out;
    std::size_t begin = 0;
    // For "a\n\nb" the pieces are 0 to 1 and 3 to 4; begin then becomes 6, past the size of 4, and
    // the loop ends. Empty pieces, as from four newlines in a row, are skipped.
    while (begin <= text.size())
    {
        std::size_t end = text.find("\n\n", begin);
        if (end == std::string::npos)
            end = text.size();
        if (end > begin)
            out += ".PP\n" + Escaped(text.substr(begin, end - begin)) + "\n";
        begin = end + 2;
    }
    return out;
}

std::string Upper(std::string text)
{
    // toupper is undefined for negative values, which a plain char may hold, hence the unsigned
    // cast.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Long names come before short ones: "volume" and "v" with type INT give "\fB\-\-volume\fR,
// \fB\-v\fR \fIINT\fR". A positional is its upper-case name in italics.
std::string OptionHeading(const CLI::Option& option)
{
    if (option.get_positional())
        return "\\fI" + Escaped(Upper(option.get_name(true))) + "\\fR";
    std::string heading;
    for (const std::string& name : option.get_lnames())
        heading += (heading.empty() ? "" : ", ") + std::string("\\fB\\-\\-") + Escaped(name) + "\\fR";
    for (const std::string& name : option.get_snames())
        heading += (heading.empty() ? "" : ", ") + std::string("\\fB\\-") + Escaped(name) + "\\fR";
    if (!option.get_type_name().empty())
        heading += " \\fI" + Escaped(option.get_type_name()) + "\\fR";
    return heading;
}
} // namespace

std::string ManPage::Render(const CLI::App& app, const Text& text)
{
    const std::string section = std::to_string(text.section);
    // For "zarnith" in section 6 this gives .TH ZARNITH 6 "" "zarnith 0.1.0"; the empty field is
    // the date.
    std::string page = ".TH " + Upper(text.program) + " " + section + " \"\" \"" + Escaped(text.program) + " " +
                       BuildInfo::Version() + "\"\n";
    page += ".SH NAME\n" + Escaped(text.program) + " \\- " + Escaped(text.title) + "\n";
    page += ".SH SYNOPSIS\n.B " + Escaped(text.program) + "\n[\\fIOPTIONS\\fR]";
    for (const CLI::Option* option : app.get_options())
        if (option->get_positional())
            page += " [\\fI" + Escaped(Upper(option->get_name(true))) + "\\fR]";
    page += "\n.SH DESCRIPTION\n" + Paragraphs(text.description);
    page += ".SH OPTIONS\n";
    // Hidden options (an empty group) stay out of the page as they stay out of --help.
    for (const CLI::Option* option : app.get_options([](const CLI::Option* o) { return !o->get_group().empty(); }))
    {
        // .TP takes the next line as the tag and what follows as its indented text, so the heading
        // must stay on one line.
        page += ".TP\n" + OptionHeading(*option) + "\n" + Escaped(option->get_description());
        if (!option->get_default_str().empty())
            page += " (default: " + Escaped(option->get_default_str()) + ")";
        page += "\n";
    }
    // Upper runs before Escaped, since the other way round would turn the escape \e into \E.
    for (const auto& [heading, body] : text.sections)
        page += ".SH " + Escaped(Upper(heading)) + "\n" + Paragraphs(body);
    return page;
}

void ManPage::AddFlag(CLI::App& app, Text text)
{
    // The callback holds app by reference but owns its text. Throwing CLI::Success leaves the
    // parse, and the empty group keeps the flag out of --help and the page.
    app.add_flag_callback(
           "--man-page",
           [&app, text = std::move(text)] {
               std::fputs(Render(app, text).c_str(), stdout);
               throw CLI::Success();
           },
           "Print this program's manual page")
        ->group("");
}
} // namespace Engine
