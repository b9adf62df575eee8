#include "Platform/Sdl/SdlPlatform.h"

#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine
{
SdlPlatform::SdlPlatform(Application& application, const SdlVideoOptions& options)
    : m_application(application), m_video(options), m_backend(m_video.Renderer()),
      m_window(application, m_video.Window()), m_input(application, m_video.Window(), m_window)
{
    Renderer& renderer = m_application.GetService<Renderer>();
    renderer.SetBackend(&m_backend);
    renderer.SetTextRenderer(&m_text);
}

SdlPlatform::~SdlPlatform()
{
    // Objects still holding textures release them through the renderer while it has no backend.
    if (Renderer* renderer = m_application.FindService<Renderer>())
    {
        renderer->SetBackend(nullptr);
        renderer->SetTextRenderer(nullptr);
    }
}
} // namespace Engine
