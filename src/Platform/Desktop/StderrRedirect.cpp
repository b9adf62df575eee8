/*
 * Points the stderr descriptor itself at another file for the object's lifetime, so output that
 * bypasses C++ streams is diverted too.
 */
#include "Platform/Desktop/StderrRedirect.h"

#include <cstdio>
#include <unistd.h>

namespace Engine
{
StderrRedirect::StderrRedirect(int descriptor)
{
    if (descriptor < 0)
        return;
    std::fflush(stderr);
    m_saved = ::dup(STDERR_FILENO);
    if (m_saved >= 0)
        ::dup2(descriptor, STDERR_FILENO);
}

StderrRedirect::~StderrRedirect()
{
    if (m_saved < 0)
        return;
    // Sends buffered text to the temporary target before stderr is switched back.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
}
} // namespace Engine
