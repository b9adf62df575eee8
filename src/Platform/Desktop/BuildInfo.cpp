#include "Platform/Desktop/BuildInfo.h"

// Only this file knows the version and the commit, so no other object is rebuilt when they change.
#ifndef ZARNITH_VERSION
#define ZARNITH_VERSION "0.0.0"
#endif
#ifndef ZARNITH_GIT_DESCRIPTION
#define ZARNITH_GIT_DESCRIPTION ""
#endif

namespace Engine
{
std::string BuildInfo::Version() { return ZARNITH_VERSION; }

std::string BuildInfo::Description()
{
    const std::string description = ZARNITH_GIT_DESCRIPTION;
    return description.empty() ? "unknown" : description;
}

std::string BuildInfo::VersionLine(const std::string& program)
{
    return program + " " + Version() + " (" + Description() + ")";
}
} // namespace Engine
