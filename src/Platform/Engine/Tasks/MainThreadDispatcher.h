#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "Platform/Engine/Application.h"

namespace Engine
{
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

    // RunOnMainThread on the current application's dispatcher.
    static void Run(std::function<void()> action);

private:
    void OnFrameStage(FrameStage stage) override;

    Application& m_application;
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
    std::vector<std::function<void()>> m_running;
};
} // namespace Engine
