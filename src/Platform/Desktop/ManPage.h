#pragma once
#include <string>
#include <utility>
#include <vector>

namespace CLI
{
class App;
}

namespace Engine
{
// A manual page written from a program's option table, so the page and --help never disagree.
class ManPage
{
public:
    struct Text
    {
        std::string program;     // "zarnith"
        int section = 1;         // 6 for a game, 8 for a system daemon
        std::string title;       // one line for NAME
        std::string description; // paragraphs separated by blank lines
        // Further sections ("FILES", "ENVIRONMENT", ...) in order: heading, paragraphs.
        std::vector<std::pair<std::string, std::string>> sections;
    };

    // The hidden flag --man-page: prints the page and leaves with exit code 0.
    static void AddFlag(CLI::App& app, Text text);
    // roff for man(7).
    static std::string Render(const CLI::App& app, const Text& text);
};
} // namespace Engine
