#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine
{
// Identifies a subscription so that it can be removed later.
struct EventToken
{
    std::uint64_t id = 0;
    constexpr bool IsValid() const { return id != 0; }
    constexpr bool operator==(const EventToken&) const = default;
};

// A multicast notification. Raising works on a snapshot of the handler list, so handlers may
// subscribe or unsubscribe during a raise: the raise in progress still calls exactly the handlers
// present when it began. The snapshot is shared, copy-on-write, so raising never allocates.
template <class... Args>
class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Add(Handler handler) { return Insert(std::move(handler), nullptr, {}); }

    // Subscribes a member function; it can be removed by the same object and function.
    template <class T, class Method>
    EventToken Add(T* object, Method method)
    {
        return Insert([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); },
                      object, MethodKey(method));
    }

    bool Remove(EventToken token)
    {
        return RemoveWhere([token](const Entry& e) { return e.token == token; });
    }

    template <class T, class Method>
    bool Remove(T* object, Method method)
    {
        const auto key = MethodKey(method);
        return RemoveWhere([object, &key](const Entry& e) { return e.object == object && e.method == key; });
    }

    // Removes every handler bound to the object, whatever its member function.
    bool RemoveAll(const void* object)
    {
        bool removed = false;
        while (RemoveWhere([object](const Entry& e) { return e.object == object; }))
            removed = true;
        return removed;
    }

    void Clear() { m_entries.reset(); }
    bool Empty() const { return !m_entries || m_entries->empty(); }
    std::size_t Count() const { return m_entries ? m_entries->size() : 0; }

    void Raise(Args... args) const
    {
        const std::shared_ptr<const std::vector<Entry>> snapshot = m_entries;
        if (!snapshot)
            return;
        for (const Entry& entry : *snapshot)
            entry.handler(args...);
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry
    {
        Handler handler;
        EventToken token;
        const void* object;
        Key method;
    };

    template <class Method>
    static Key MethodKey(Method method)
    {
        static_assert(sizeof(Method) <= sizeof(Key), "member pointer too large");
        Key key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    EventToken Insert(Handler handler, const void* object, Key method)
    {
        static std::uint64_t s_nextToken = 0;
        auto next = m_entries ? std::make_shared<std::vector<Entry>>(*m_entries)
                              : std::make_shared<std::vector<Entry>>();
        const EventToken token{++s_nextToken};
        next->push_back(Entry{std::move(handler), token, object, method});
        m_entries = std::move(next);
        return token;
    }

    // Removes the last matching handler, as removing a delegate does.
    template <class Predicate>
    bool RemoveWhere(Predicate predicate)
    {
        if (!m_entries)
            return false;
        for (std::size_t i = m_entries->size(); i-- > 0;)
        {
            if (!predicate((*m_entries)[i]))
                continue;
            auto next = std::make_shared<std::vector<Entry>>(*m_entries);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            m_entries = next->empty() ? nullptr : std::move(next);
            return true;
        }
        return false;
    }

    std::shared_ptr<const std::vector<Entry>> m_entries;
};
} // namespace Engine
