#pragma once
#include <string>
#include <vector>

namespace TestSupport
{
struct ProcessResult
{
    int exitCode = -1; // -1: could not start, or ended by a signal
    int signal = 0;    // the signal that ended it, if one did
    std::string out;
    std::string err;
};

// A signal sent to the child once it has run for a while (0: none).
struct Interruption
{
    int signal = 0;
    int afterMilliseconds = 0;
    bool toMainThread = false; // else the kernel picks any thread that does not block it
};

// Runs a program with an argument vector, never through a shell, with extra "NAME=value" entries
// added to the environment; captures stdout and stderr apart.
ProcessResult RunProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {},
                         Interruption interruption = {});

// The game binary of this build, on SDL's offscreen and dummy drivers; the arguments are split at
// spaces (test paths have none).
ProcessResult RunGame(const std::string& arguments, Interruption interruption = {});

std::vector<std::string> SplitArguments(const std::string& arguments);
} // namespace TestSupport
