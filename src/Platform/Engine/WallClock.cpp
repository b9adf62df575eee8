/*
 * Reads the system clock unless pinned; a pinned time advances by the application's real time in
 * whole milliseconds, and stays as it is when there is no current application.
 */
#include "Platform/Engine/WallClock.h"

#include <chrono>
#include <cmath>

#include "Platform/Engine/Application.h"

namespace Engine
{
std::int64_t WallClock::NowUnixMillis()
{
    if (!s_pinned)
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    Application* application = Application::TryCurrent();
    const double elapsed = application ? application->GetTime().RealtimeSinceStartup() : 0.0;
    return *s_pinned + static_cast<std::int64_t>(std::floor(elapsed * 1000.0));
}
} // namespace Engine
