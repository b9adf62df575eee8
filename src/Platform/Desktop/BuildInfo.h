#pragma once
#include <string>

namespace Engine
{
// What this build is: the project's version and where in its history it was built from.
class BuildInfo
{
public:
    static std::string Version();     // "0.1.0"
    static std::string Description(); // the repository's description of the commit, or "unknown"
    // "zarnith 0.1.0 (v0.1.0-12-gabc1234)": what --version prints.
    static std::string VersionLine(const std::string& program);
};
} // namespace Engine
