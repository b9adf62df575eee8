/*
 * Runs the frame loop and keeps the lists it works on. Step fixes the order: input, scene changes,
 * fixed steps, Update, the listener stages, LateUpdate, drawing and clean-up. m_components serves
 * the per-frame passes, while m_stepped, sorted by registration order, holds fixed-step components
 * and awoken ones still waiting for their start. Unregistering only nulls entries, and
 * CompactComponents erases them when no pass is running. s_current makes the application reachable
 * from anywhere, and the destructor hands it back to the previous one.
 */
#include "Platform/Engine/Application.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/FixedStepComponent.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"

namespace Engine
{
namespace
{
Application* s_current = nullptr;
// Static because a signal handler has no application to work on. Zero means nothing is pending,
// and a second signal before the next Step replaces the first.
std::atomic<int> s_quitSignal = 0;
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");
} // namespace

void Application::RequestQuitBySignal(int signal) noexcept { s_quitSignal.store(signal); }

// Remembers the application that was current, so nested ones must be destroyed in reverse order of
// creation.
Application::Application(IClock& clock)
    : m_clock(clock), m_mainThread(std::this_thread::get_id()), m_previous(s_current)
{
    s_current = this;
}

Application::~Application()
{
    // Scenes go first, while the services their objects may use still exist.
    m_scenes.UnloadAllNow();
    // Services go in reverse order of creation: later ones may use earlier ones.
    while (!m_services.empty())
        m_services.pop_back();
    // Restored last, so code run by the teardown above can still call Current.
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
    // Walks by index and rereads the size, so a listener added during the stage may reallocate the
    // list and is still called in this same stage.
    for (std::size_t i = 0; i < listeners.size(); ++i)
        if (IFrameListener* listener = listeners[i])
            Guard([listener, stage] { listener->OnFrameStage(stage); });
    std::erase(listeners, nullptr);
}

void Application::RegisterComponent(Component& component)
{
    // Orders only grow, so appending keeps both lists sorted. ComponentAwoke takes an order of 0
    // to mean the component is not registered.
    component.m_order = m_nextOrder++;
    component.m_fixedStep = dynamic_cast<FixedStepComponent*>(&component) != nullptr;
    m_components.push_back(&component);
    // Each component is stepped at most once: waking one later never allocates.
    m_stepped.reserve(m_components.capacity());
    if (component.m_fixedStep)
        m_stepped.push_back({component.m_order, &component});
}

void Application::ComponentAwoke(Component& component)
{
    // Fixed-step components were listed at registration, and started ones have no start left to
    // run.
    if (component.m_fixedStep || component.m_started || component.m_order == 0)
        return;
    // Inserted by order rather than appended: with 2, 5 and 9 listed, order 4 goes before 5. The
    // flag set afterwards tells a running pass that its index may have shifted.
    const auto at = std::upper_bound(m_stepped.begin(), m_stepped.end(), component.m_order,
                                     [](std::uint64_t order, const Stepped& stepped) { return order < stepped.order; });
    m_stepped.insert(at, {component.m_order, &component});
    m_steppedChanged = true;
}

void Application::UnregisterComponent(Component& component)
{
    // Nulled rather than erased, because a pass may be walking either list by index at this
    // moment.
    auto found = std::find(m_components.begin(), m_components.end(), &component);
    if (found != m_components.end())
    {
        *found = nullptr;
        m_componentsHaveGaps = true;
    }
    for (Stepped& stepped : m_stepped)
        if (stepped.component == &component)
            stepped.component = nullptr;
}

void Application::RunFixedStepComponents()
{
    // As a pass over every component would: in their order, those added during the pass waiting
    // for the next one, and one woken during the pass visited if the pass has not yet gone by it.
    ++m_iterating;
    // Components registered during the pass get this order or a higher one, which ends the loop
    // before them.
    const std::uint64_t end = m_nextOrder;
    m_steppedChanged = false;
    for (std::size_t i = 0; i < m_stepped.size() && m_stepped[i].order < end;)
    {
        // Copied now because a component woken by the calls below may shift this entry.
        const std::uint64_t order = m_stepped[i].order;
        if (Component* c = m_stepped[i].component; c != nullptr && c->IsActiveAndEnabled())
        {
            c->RunStartIfNeeded();
            if (c->m_fixedStep)
                Guard([c] { static_cast<FixedStepComponent*>(c)->FixedUpdate(); });
        }
        // Finds the place again by order after an insertion. With 2, 5 and 9 listed and 5 just
        // run, waking 3 moves 5 to index 2, where a plain increment would run it twice; the search
        // goes on to 9. Waking 7 instead makes 7 the next one.
        if (std::exchange(m_steppedChanged, false))
            i = static_cast<std::size_t>(
                std::upper_bound(m_stepped.begin(), m_stepped.end(), order,
                                 [](std::uint64_t value, const Stepped& stepped) { return value < stepped.order; }) -
                m_stepped.begin());
        else
            ++i;
    }
    --m_iterating;
}

template <class Call>
void Application::ForEachComponent(Call&& call)
{
    // Components added during the pass wait for the next one.
    ++m_iterating;
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        // Read through the index each time, since a call may register components and reallocate
        // the list.
        Component* component = m_components[i];
        if (component && component->IsActiveAndEnabled())
            call(*component);
    }
    --m_iterating;
}

void Application::CompactComponents()
{
    // Erasing during a pass would shift entries under its index, so the gaps wait for a later
    // call.
    if (m_iterating != 0)
        return;
    if (m_componentsHaveGaps)
    {
        std::erase(m_components, nullptr);
        m_componentsHaveGaps = false;
    }
    // Ordinary components are listed only until they have started; fixed-step ones stay until they
    // are unregistered.
    std::erase_if(m_stepped, [](const Stepped& stepped) {
        return stepped.component == nullptr || (stepped.component->m_started && !stepped.component->m_fixedStep);
    });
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
    // Only records the request; a Step already under way still runs to its end.
    m_quitting = true;
    m_exitCode = exitCode;
}

void Application::Step()
{
    // Set on each frame because another application may have become current since the last one.
    s_current = this;
    // The exchange consumes the signal, so it acts once. Signal 2 gives exit code 130, following
    // the shell convention, and a quit already requested keeps its own code.
    if (const int signal = s_quitSignal.exchange(0); signal != 0 && !m_quitting)
        Quit(128 + signal);
    Debug::DeliverQueued();
    m_time.BeginFrame(m_clock.Now());

    RunListeners(FrameStage::Input);
    m_input.BeginFrame(m_time);

    m_scenes.ProcessPending();
    RunListeners(FrameStage::SceneLoads);

    // Input is applied up to a step's boundary rather than all at once, so fixed steps can see it
    // in time order; ApplyRest delivers what is left before Update.
    m_time.RunFixedSteps([this](double boundary) { m_input.ApplyUntil(boundary, m_time); }, [this] {
        RunFixedStepComponents();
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

    // A component added during the Update pass is already in the list but has not started, and
    // without this test it would get LateUpdate before its start.
    ForEachComponent([](Component& c) {
        if (c.m_started)
            Guard([&c] { c.LateUpdate(); });
    });
    RunListeners(FrameStage::LateUpdate);
    RunListeners(FrameStage::Draw);
    RunListeners(FrameStage::EndOfFrame);

    if (m_purgePending)
    {
        // Cleared before the purge, so a request made while purging is kept for the next frame.
        m_purgePending = false;
        m_scenes.PurgeDestroyed();
    }
    // Comes last, when the passes of this frame are over and entries may move.
    CompactComponents();
}
} // namespace Engine
