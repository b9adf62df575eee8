#pragma once

namespace Engine
{
// The platform identifiers content pipelines key their outputs by.
enum class RuntimePlatform : int
{
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    WebGLPlayer = 17
};

constexpr RuntimePlatform CurrentPlatform()
{
#if defined(__APPLE__)
    return RuntimePlatform::OSXPlayer;
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}
} // namespace Engine
