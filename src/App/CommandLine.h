#pragma once
#include <optional>

#include "App/LaunchOptions.h"
#include "Platform/Desktop/ManPage.h"

namespace CLI
{
class App;
}

namespace Zarnith
{
// The program's options. To add one, add a line to DefineOptions (and, if it needs checking,
// to Validate).
class CommandLine
{
public:
    // Fills the options; on --help or a usage error it prints and returns the exit code to leave with.
    static std::optional<int> Parse(int argc, const char* const* argv, LaunchOptions& options);

private:
    static void DefineOptions(CLI::App& app, LaunchOptions& options);
    static void Validate(const CLI::App& app, LaunchOptions& options);
    static Engine::ManPage::Text ManPageText();
};
} // namespace Zarnith
