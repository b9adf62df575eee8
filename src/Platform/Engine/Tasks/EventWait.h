#pragma once
#include <optional>
#include <tuple>
#include <type_traits>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Tasks/TaskScheduler.h"

namespace Engine
{
// Arguments are kept by value, except objects that cannot be copied (a Scene&), kept by reference.
template <class Arg>
using EventArgument = std::conditional_t<std::is_copy_constructible_v<std::decay_t<Arg>>, std::decay_t<Arg>, Arg>;

// co_await WaitFor(event): resumes when the event is next raised and yields its arguments
// (nothing, the one argument, or a tuple). Main thread only. The event must outlive the wait; an
// event of the waiting task's own owner does, since the wait is dropped when the owner ends.
template <class... Args>
class EventWait final : public WaitNode
{
public:
    using Arguments = std::tuple<EventArgument<Args>...>;
    using Result = std::conditional_t<sizeof...(Args) == 0, void,
                                      std::conditional_t<sizeof...(Args) == 1,
                                                         std::tuple_element_t<0, std::tuple<EventArgument<Args>..., void>>,
                                                         Arguments>>;

    explicit EventWait(Event<Args...>& event) : m_event(event) {}
    ~EventWait() override { Unsubscribe(); }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SetWaiter(handle);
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
            return static_cast<Result>(std::get<0>(*m_arguments));
        else if constexpr (sizeof...(Args) > 1)
            return std::move(*m_arguments);
    }

private:
    void Unsubscribe()
    {
        if (m_token.IsValid())
            m_event.Remove(m_token);
        m_token = {};
    }

    Event<Args...>& m_event;
    EventToken m_token;
    std::optional<Arguments> m_arguments;
};

template <class... Args>
EventWait<Args...> WaitFor(Event<Args...>& event)
{
    return EventWait<Args...>(event);
}
} // namespace Engine
