#pragma once
#include <chrono>
#include <cstddef>
#include <span>

#include "Platform/Engine/Application.h"
#include "Platform/Sdl/SdlPlatform.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"

namespace TestSupport
{
// What one presented frame cost: heap allocations of the whole process and wall time, for the
// frame's own work (update and building and submitting the draw calls) and for SDL's present.
struct FrameCost
{
    std::size_t allocations = 0;
    std::size_t presentAllocations = 0;
    double milliseconds = 0.0;
    double presentMilliseconds = 0.0;
};

// The real SDL backend (offscreen, a renderer SDL names, real fonts) attached to a driven
// application, frames stepped and presented as the game's own loop does.
class PresentedFrames
{
public:
    static Engine::SdlVideoOptions Offscreen(const char* renderDriver, int width, int height)
    {
        Engine::SdlVideoOptions options;
        options.width = width;
        options.height = height;
        options.offscreen = true;
        options.vsync = false;
        options.renderDriver = renderDriver;
        return options;
    }

    // The renderers to present through: SDL's software one and its OpenGL one, but not OpenGL
    // under the address sanitizer, where the GL driver's strings, kept until the process ends,
    // read as leaks of the test.
    static std::span<const char* const> Renderers()
    {
        static constexpr const char* kRenderers[] = {"software", "opengl"};
#if defined(__SANITIZE_ADDRESS__)
        return std::span(kRenderers).first(1);
#else
        return kRenderers;
#endif
    }

    PresentedFrames(FrameDriver& driver, const Engine::SdlVideoOptions& options)
        : m_driver(driver), m_platform(driver.App(), options)
    {
    }

    Engine::SdlPlatform& Platform() { return m_platform; }

    FrameCost Frame()
    {
        using Clock = std::chrono::steady_clock;
        FrameCost cost;
        const Clock::time_point begin = Clock::now();
        const std::size_t before = AllocationCount();
        m_driver.Frame();
        const std::size_t drawn = AllocationCount();
        const Clock::time_point submitted = Clock::now();
        m_platform.Backend().Present();
        const std::size_t presented = AllocationCount();
        const Clock::time_point end = Clock::now();
        cost.allocations = drawn - before;
        cost.presentAllocations = presented - drawn;
        cost.milliseconds = std::chrono::duration<double, std::milli>(submitted - begin).count();
        cost.presentMilliseconds = std::chrono::duration<double, std::milli>(end - submitted).count();
        return cost;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }

private:
    FrameDriver& m_driver;
    Engine::SdlPlatform m_platform;
};
} // namespace TestSupport
