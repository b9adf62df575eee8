#pragma once
#include <string>

namespace Engine
{
// The calls that led to here, with function names, source files and lines where the program's
// debug information has them.
class Backtrace
{
public:
    // Loads what the first capture would otherwise load inside a crash handler.
    static void Prepare();
    // One line a frame, innermost first, leaving out this call and the `skip` frames above it.
    static std::string Describe(int skip = 0);
};
} // namespace Engine
