#pragma once
#include <string>
#include <vector>

namespace TestSupport
{
struct ProcessResult
{
    int exitCode = -1; // -1: could not start, or ended by a signal
    std::string out;
    std::string err;
};

// Runs a program with an argument vector, never through a shell, with extra "NAME=value" entries
// added to the environment; captures stdout and stderr apart.
ProcessResult RunProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

// The game binary of this build, on SDL's offscreen and dummy drivers; the arguments are split at
// spaces (test paths have none).
ProcessResult RunGame(const std::string& arguments);

std::vector<std::string> SplitArguments(const std::string& arguments);
} // namespace TestSupport
