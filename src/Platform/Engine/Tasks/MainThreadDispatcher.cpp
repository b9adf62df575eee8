/*
 * Collects actions in a locked queue and runs them on the main thread in the Update stage. Post
 * adds to m_pending, and Drain swaps that list with m_running and works through it. A poster
 * forwards to the dispatcher for as long as one is attached.
 */
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"

namespace Engine
{
void MainThreadPoster::Post(std::function<void()> action)
{
    // Held through the forwarded call, so the dispatcher's destructor, which takes the same lock,
    // cannot finish while a post is under way.
    const std::lock_guard lock(m_mutex);
    if (m_dispatcher)
        m_dispatcher->Post(std::move(action));
}

MainThreadDispatcher::MainThreadDispatcher(Application& application) : m_application(application)
{
    m_poster->m_dispatcher = this;
    m_pending.reserve(64);
    m_running.reserve(64);
    m_application.AddListener(FrameStage::Update, *this);
}

MainThreadDispatcher::~MainThreadDispatcher()
{
    {
        const std::lock_guard lock(m_poster->m_mutex);
        m_poster->m_dispatcher = nullptr;
    }
    m_application.RemoveListener(FrameStage::Update, *this);
}

void MainThreadDispatcher::Post(std::function<void()> action)
{
    const std::lock_guard lock(m_mutex);
    m_pending.push_back(std::move(action));
}

void MainThreadDispatcher::RunOnMainThread(std::function<void()> action)
{
    if (m_application.IsMainThread())
        Application::Guard(action);
    else
        Post(std::move(action));
}

void MainThreadDispatcher::Drain()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_pending.empty())
            return;
        // The actions run after the lock is released, so they can post again without deadlock. The
        // swap also hands m_running's emptied storage back to m_pending.
        m_running.swap(m_pending);
    }
    for (auto& action : m_running)
        Application::Guard(action);
    m_running.clear();
}

void MainThreadDispatcher::Run(std::function<void()> action)
{
    // Off the main thread, an action that finds no dispatcher is dropped with an error logged.
    Application& application = Application::Current();
    if (application.IsMainThread())
        Application::Guard(action);
    else if (auto* dispatcher = application.FindService<MainThreadDispatcher>())
        dispatcher->Post(std::move(action));
    else
        Debug::LogError("MainThreadDispatcher: no dispatcher exists to run an action posted from another thread");
}

void MainThreadDispatcher::OnFrameStage(FrameStage) { Drain(); }
} // namespace Engine
