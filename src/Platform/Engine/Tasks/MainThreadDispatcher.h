#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Engine/Application.h"

namespace Engine
{
class MainThreadDispatcher;

// Posts to a dispatcher from a thread that may outlive it: once the dispatcher is gone, posts are
// dropped (and the action destroyed on the posting thread).
class MainThreadPoster
{
public:
    void Post(std::function<void()> action);

private:
    friend class MainThreadDispatcher;
    std::mutex m_mutex;
    MainThreadDispatcher* m_dispatcher = nullptr;
};

// Runs actions posted from any thread on the main thread, once per frame (Update stage).
class MainThreadDispatcher final : public ApplicationService, private IFrameListener
{
public:
    explicit MainThreadDispatcher(Application& application);
    ~MainThreadDispatcher() override;

    // Thread-safe. The action runs during a later frame, in posting order.
    void Post(std::function<void()> action);
    // Now when called on the main thread, else posted.
    void RunOnMainThread(std::function<void()> action);
    // Runs what was posted so far; actions posted meanwhile wait for the next drain.
    void Drain();

    // For threads that may still run when the application has ended.
    std::shared_ptr<MainThreadPoster> Poster() const { return m_poster; }

    // RunOnMainThread on the current application's dispatcher.
    static void Run(std::function<void()> action);

private:
    void OnFrameStage(FrameStage stage) override;

    Application& m_application;
    std::shared_ptr<MainThreadPoster> m_poster = std::make_shared<MainThreadPoster>();
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    std::vector<std::function<void()>> m_running;
};
} // namespace Engine
