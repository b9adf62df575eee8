#pragma once

namespace Zarnith
{
// SIGINT and SIGTERM end the game cleanly: the frame under way finishes, the application quits,
// and what is pending is saved on the way out. A second signal ends the process at once.
// Installed before the window, so SDL keeps these handlers instead of its own.
class QuitSignals
{
public:
    static void Install();
};
} // namespace Zarnith
