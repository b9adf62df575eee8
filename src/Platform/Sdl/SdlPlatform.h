#pragma once
#include <memory>

#include "Platform/Engine/Application.h"
#include "Platform/Sdl/SdlInput.h"
#include "Platform/Sdl/SdlRenderBackend.h"
#include "Platform/Sdl/SdlTextRenderer.h"
#include "Platform/Sdl/SdlVideo.h"
#include "Platform/Sdl/SdlWindow.h"

namespace Engine
{
// Everything SDL gives one application: the window and its renderer, text, and OS input,
// attached to the application's renderer service. The audio device is a separate object
// (src/Platform/Sdl, the audio developer's) that opens SDL's audio subsystem on its own.
class SdlPlatform
{
public:
    SdlPlatform(Application& application, const SdlVideoOptions& options);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    SdlVideo& Video() { return m_video; }
    SdlRenderBackend& Backend() { return m_backend; }
    SdlTextRenderer& Text() { return m_text; }
    SdlInput& Input() { return m_input; }
    SdlWindow& WindowBackend() { return m_window; }

private:
    Application& m_application;
    SdlVideo m_video;
    SdlRenderBackend m_backend;
    SdlTextRenderer m_text;
    SdlWindow m_window;
    SdlInput m_input;
};
} // namespace Engine
