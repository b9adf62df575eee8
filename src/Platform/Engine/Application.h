#pragma once
#include <array>
#include <functional>
#include <memory>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Engine/Time.h"

namespace Engine
{
class Component;

// The stages of one frame, in the order they run.
enum class FrameStage : int
{
    Input,      // OS events become input (listeners queue them, then the input state applies them)
    SceneLoads, // requested loads and unloads complete
    FixedStep,  // after the components' FixedUpdate, once per fixed step
    Update,     // after the components' Update
    Tick,       // container tickables
    Tweens,
    NextFrame,  // coroutines waiting for the next frame
    LateUpdate, // after the components' LateUpdate
    Draw,
    EndOfFrame,
    Count
};

class IFrameListener
{
public:
    virtual ~IFrameListener() = default;
    virtual void OnFrameStage(FrameStage stage) = 0;
};

// A facility that lives as long as the application (tween manager, dispatcher, mixer...).
class ApplicationService
{
public:
    virtual ~ApplicationService() = default;
};

// The frame loop, driven by a clock. One application is current at a time.
class Application
{
public:
    explicit Application(IClock& clock);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static Application* TryCurrent();

    TimeState& GetTime() { return m_time; }
    InputState& GetInput() { return m_input; }
    SceneManager& GetSceneManager() { return m_scenes; }
    const IClock& GetClock() const { return m_clock; }

    void AddListener(FrameStage stage, IFrameListener& listener);
    void RemoveListener(FrameStage stage, IFrameListener& listener);

    // The service of type T, made on first use from the application (T(Application&)).
    template <class T>
    T& GetService()
    {
        const std::type_index key(typeid(T));
        for (auto& [type, service] : m_services)
            if (type == key)
                return static_cast<T&>(*service);
        auto created = std::make_unique<T>(*this);
        T& result = *created;
        m_services.emplace_back(key, std::move(created));
        return result;
    }
    template <class T>
    T* FindService()
    {
        const std::type_index key(typeid(T));
        for (auto& [type, service] : m_services)
            if (type == key)
                return static_cast<T*>(service.get());
        return nullptr;
    }

    // Runs one frame at the clock's current time.
    void Step();

    void Quit(int exitCode = 0);
    bool IsQuitting() const { return m_quitting; }
    // Safe in a signal handler: the running application quits at its next frame with exit code
    // 128 + signal, the shell's convention, after the frame's work (and the saves) are done.
    static void RequestQuitBySignal(int signal) noexcept;
    int ExitCode() const { return m_exitCode; }

    int ScreenWidth() const { return m_screenWidth; }
    int ScreenHeight() const { return m_screenHeight; }
    void SetScreenSize(int width, int height);
    Event<> ScreenResized;

    bool IsMainThread() const { return std::this_thread::get_id() == m_mainThread; }

    // Runs an engine callback; an exception escaping it is logged and the loop goes on.
    template <class F>
    static void Guard(F&& callback)
    {
        try
        {
            callback();
        }
        catch (const std::exception& exception)
        {
            Debug::LogException(exception);
        }
    }

    // For the object model.
    void RegisterComponent(Component& component);
    void UnregisterComponent(Component& component);
    // Its object became active for the first time: fixed steps start it from now on.
    void ComponentAwoke(Component& component);
    void ScheduleComponentPurge() { m_purgePending = true; }

private:
    void RunListeners(FrameStage stage);
    template <class Call>
    void ForEachComponent(Call&& call);
    void RunFixedStepComponents();
    void CompactComponents();

    IClock& m_clock;
    TimeState m_time;
    InputState m_input;
    std::vector<std::pair<std::type_index, std::unique_ptr<ApplicationService>>> m_services;
    SceneManager m_scenes;
    std::array<std::vector<IFrameListener*>, static_cast<std::size_t>(FrameStage::Count)> m_listeners;
    std::vector<Component*> m_components; // in the order they came
    // What a fixed step visits, in the same order: the fixed-step components, and the awake ones
    // that are yet to start (a step starts what it meets). Every other component is either not
    // active, so a step would pass it by, or would only be started and then have nothing to do.
    struct Stepped
    {
        std::uint64_t order = 0;
        Component* component = nullptr; // none once unregistered
    };
    std::vector<Stepped> m_stepped;
    std::uint64_t m_nextOrder = 1;
    bool m_steppedChanged = false;
    bool m_componentsHaveGaps = false;
    bool m_purgePending = false;
    int m_iterating = 0;
    bool m_quitting = false;
    int m_exitCode = 0;
    int m_screenWidth = 1080;
    int m_screenHeight = 1920;
    std::thread::id m_mainThread;
    Application* m_previous;
};
} // namespace Engine
