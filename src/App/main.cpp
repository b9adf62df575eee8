/*
 * Parses the command line, then runs the game or returns the parser's exit code.
 */
#include "App/CommandLine.h"
#include "App/GameApp.h"

int main(int argc, char** argv)
{
    Zarnith::LaunchOptions options;
    if (const auto exitCode = Zarnith::CommandLine::Parse(argc, argv, options))
        return *exitCode;
    return Zarnith::GameApp::Run(options);
}
