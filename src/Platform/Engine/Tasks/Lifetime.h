#pragma once
#include <cstdint>

namespace Engine
{
// A weak reference to a Lifetime: cheap to copy, safe to test after its Lifetime has gone.
// A default token belongs to no owner and is always alive.
class LifetimeToken
{
public:
    constexpr LifetimeToken() = default;
    bool IsAlive() const;
    bool IsTied() const { return m_slot != kUntied; }

private:
    friend class Lifetime;
    static constexpr std::uint32_t kUntied = 0xFFFFFFFFu;
    constexpr LifetimeToken(std::uint32_t slot, std::uint32_t generation) : m_slot(slot), m_generation(generation) {}

    std::uint32_t m_slot = kUntied;
    std::uint32_t m_generation = 0;
};

// Marks how long an owner lives. An object or component owns one as a member; tasks, tweens and
// waits hold its tokens and stop when it ends, so nothing runs into a destroyed owner. It ends when
// End() is called (game objects and components call it when they are marked destroyed) or when it
// is destroyed. Slots are recycled with generation counters, so tokens never allocate after
// warm-up. Main thread only. An owner that is not a component ends its lifetime first thing in
// its destructor (or declares it as its last member), so that what is tied to it stops while its
// other members still exist.
class Lifetime
{
public:
    Lifetime() = default;
    ~Lifetime() { End(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifetimeToken Token() const;
    bool IsAlive() const { return !m_ended; }
    void End();

    // Called once each time a lifetime that handed out tokens ends; the task scheduler drops the
    // waits of ended owners at once through it.
    using EndObserver = void (*)();
    static void SetEndObserver(EndObserver observer);

private:
    mutable std::uint32_t m_slot = LifetimeToken::kUntied;
    bool m_ended = false;
};
} // namespace Engine
