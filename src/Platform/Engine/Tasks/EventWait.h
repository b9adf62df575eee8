#pragma once
#include <optional>
#include <tuple>
#include <type_traits>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Tasks/TaskScheduler.h"

namespace Engine
{
// co_await WaitFor(event): resumes when the event is next raised and yields its arguments
// (nothing, the one argument, or a tuple). Main thread only. The event must outlive the wait
// unless it belongs to the waiting task's owner: a dropped wait leaves the event alone once that
// owner has ended.
template <class... Args>
class EventWait final : public WaitNode
{
public:
    using Result = std::conditional_t<sizeof...(Args) == 0, void,
                                      std::conditional_t<sizeof...(Args) == 1, std::tuple_element_t<0, std::tuple<std::decay_t<Args>..., void>>,
                                                         std::tuple<std::decay_t<Args>...>>>;

    explicit EventWait(Event<Args...>& event) : m_event(event) {}
    ~EventWait() override { Unsubscribe(); }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SetWaiter(handle);
        m_owner = handle.promise().Owner();
        m_token = m_event.Add([this](Args... args) {
            m_arguments.emplace(args...);
            Unsubscribe();
            Wake();
        });
        TaskScheduler::Current().Park(*this, TaskScheduler::Queue::Signalled);
    }
    Result await_resume()
    {
        if constexpr (sizeof...(Args) == 1)
            return std::move(std::get<0>(*m_arguments));
        else if constexpr (sizeof...(Args) > 1)
            return std::move(*m_arguments);
    }

private:
    void Unsubscribe()
    {
        if (m_token.IsValid() && m_owner.IsAlive())
            m_event.Remove(m_token);
        m_token = {};
    }

    Event<Args...>& m_event;
    EventToken m_token;
    LifetimeToken m_owner;
    std::optional<std::tuple<std::decay_t<Args>...>> m_arguments;
};

template <class... Args>
EventWait<Args...> WaitFor(Event<Args...>& event)
{
    return EventWait<Args...>(event);
}
} // namespace Engine
