#include "Platform/Engine/Application.h"

#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"

namespace Engine
{
namespace
{
Application* s_current = nullptr;
}

Application::Application(IClock& clock)
    : m_clock(clock), m_mainThread(std::this_thread::get_id()), m_previous(s_current)
{
    s_current = this;
}

Application::~Application()
{
    m_scenes.UnloadAllNow();
    // Services go in reverse order of creation: later ones may use earlier ones.
    while (!m_services.empty())
        m_services.pop_back();
    s_current = m_previous;
}

Application& Application::Current()
{
    if (!s_current)
        throw std::logic_error("No application is running");
    return *s_current;
}

Application* Application::TryCurrent() { return s_current; }

void Application::AddListener(FrameStage stage, IFrameListener& listener)
{
    m_listeners[static_cast<std::size_t>(stage)].push_back(&listener);
}

void Application::RemoveListener(FrameStage stage, IFrameListener& listener)
{
    auto& listeners = m_listeners[static_cast<std::size_t>(stage)];
    // During a stage the slot is emptied and compacted afterwards, so iteration stays valid.
    std::replace(listeners.begin(), listeners.end(), &listener, static_cast<IFrameListener*>(nullptr));
}

void Application::RunListeners(FrameStage stage)
{
    auto& listeners = m_listeners[static_cast<std::size_t>(stage)];
    for (std::size_t i = 0; i < listeners.size(); ++i)
        if (IFrameListener* listener = listeners[i])
            Guard([listener, stage] { listener->OnFrameStage(stage); });
    std::erase(listeners, nullptr);
}

void Application::RegisterComponent(Component& component) { m_components.push_back(&component); }

void Application::UnregisterComponent(Component& component)
{
    auto found = std::find(m_components.begin(), m_components.end(), &component);
    if (found != m_components.end())
    {
        *found = nullptr;
        m_componentsHaveGaps = true;
    }
}

template <class Call>
void Application::ForEachComponent(Call&& call)
{
    // Components added during the pass wait for the next one.
    ++m_iterating;
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = m_components[i];
        if (component && component->IsActiveAndEnabled())
            call(*component);
    }
    --m_iterating;
}

void Application::CompactComponents()
{
    if (m_componentsHaveGaps && m_iterating == 0)
    {
        std::erase(m_components, nullptr);
        m_componentsHaveGaps = false;
    }
}

void Application::SetScreenSize(int width, int height)
{
    if (width == m_screenWidth && height == m_screenHeight)
        return;
    m_screenWidth = width;
    m_screenHeight = height;
    ScreenResized.Raise();
}

void Application::Quit(int exitCode)
{
    m_quitting = true;
    m_exitCode = exitCode;
}

void Application::Step()
{
    s_current = this;
    Debug::DeliverQueued();
    m_time.BeginFrame(m_clock.Now());

    RunListeners(FrameStage::Input);
    m_input.BeginFrame(m_time);

    m_scenes.ProcessPending();
    RunListeners(FrameStage::SceneLoads);

    m_time.RunFixedSteps([this](double boundary) { m_input.ApplyUntil(boundary, m_time); }, [this] {
        ForEachComponent([](Component& c) {
            c.RunStartIfNeeded();
            Guard([&c] { c.FixedUpdate(); });
        });
        RunListeners(FrameStage::FixedStep);
    });
    m_input.ApplyRest(m_time);
    // An input may have changed the time scale.
    m_time.SettleFrameTime();

    ForEachComponent([](Component& c) {
        c.RunStartIfNeeded();
        // Start may have disabled it.
        if (c.IsActiveAndEnabled())
            Guard([&c] { c.Update(); });
    });
    RunListeners(FrameStage::Update);
    RunListeners(FrameStage::Tick);
    RunListeners(FrameStage::Tweens);
    RunListeners(FrameStage::NextFrame);

    ForEachComponent([](Component& c) {
        if (c.m_started)
            Guard([&c] { c.LateUpdate(); });
    });
    RunListeners(FrameStage::LateUpdate);
    RunListeners(FrameStage::Draw);
    RunListeners(FrameStage::EndOfFrame);

    if (m_purgePending)
    {
        m_purgePending = false;
        m_scenes.PurgeDestroyed();
    }
    CompactComponents();
}
} // namespace Engine
