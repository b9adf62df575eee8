#pragma once

namespace Engine
{
// While it lives, what is written to stderr goes into a file instead: the sound and video
// libraries print their probing there, which is for the log and not for the player.
class StderrRedirect
{
public:
    // A negative descriptor leaves stderr as it is.
    explicit StderrRedirect(int descriptor);
    ~StderrRedirect();
    StderrRedirect(const StderrRedirect&) = delete;
    StderrRedirect& operator=(const StderrRedirect&) = delete;

private:
    int m_saved = -1;
};
} // namespace Engine
