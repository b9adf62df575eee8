/*
 * Gives callables of different types one value type with no heap use. Construction places the
 * callable in m_buffer and points m_operations at a static table made for its type; calls, copies,
 * moves and destruction all go through that table. A null m_operations means empty, so the buffer
 * holds a live object exactly while the pointer is set.
 */
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine
{
template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

// A callable kept in a fixed buffer inside the object: storing or calling it never allocates.
// A callable larger than the buffer is refused at compile time.
template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity>
{
public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    // Excluding InlineFunction itself keeps a copy of a non-const object on the copy constructor;
    // this template would otherwise match better and try to wrap it.
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, InlineFunction> &&
                                                std::is_invocable_r_v<R, std::decay_t<F>&, Args...>>>
    InlineFunction(F&& function) // NOLINT: converts like std::function
    {
        using Stored = std::decay_t<F>;
        static_assert(sizeof(Stored) <= Capacity, "callable too large for an inline function");
        static_assert(alignof(Stored) <= alignof(std::max_align_t));
        // The move operations are noexcept, so a throwing move would terminate the program.
        static_assert(std::is_nothrow_move_constructible_v<Stored>);
        new (m_buffer) Stored(std::forward<F>(function));
        m_operations = &s_operations<Stored>;
    }

    InlineFunction(const InlineFunction& other) { CopyFrom(other); }
    InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
    InlineFunction& operator=(const InlineFunction& other)
    {
        if (this != &other)
        {
            Reset();
            CopyFrom(other);
        }
        return *this;
    }
    InlineFunction& operator=(InlineFunction&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return m_operations != nullptr; }
    // Test for a callable first: an empty object has no table to call through.
    R operator()(Args... args) const { return m_operations->invoke(m_buffer, std::forward<Args>(args)...); }

    void Reset()
    {
        if (m_operations)
            m_operations->destroy(m_buffer);
        m_operations = nullptr;
    }

private:
    struct Operations
    {
        R (*invoke)(const void*, Args&&...);
        void (*copy)(const void*, void*);
        void (*move)(void*, void*);
        void (*destroy)(void*);
    };

    template <class Stored>
    static constexpr Operations s_operations{
        [](const void* self, Args&&... args) -> R {
            // The call operator is const, yet a mutable lambda may change its own state; m_buffer
            // being mutable makes this cast valid.
            return (*const_cast<Stored*>(static_cast<const Stored*>(self)))(std::forward<Args>(args)...);
        },
        [](const void* from, void* to) { new (to) Stored(*static_cast<const Stored*>(from)); },
        [](void* from, void* to) { new (to) Stored(std::move(*static_cast<Stored*>(from))); },
        [](void* self) { static_cast<Stored*>(self)->~Stored(); }};

    void CopyFrom(const InlineFunction& other)
    {
        // The pointer is set after the copy succeeds, so an assignment whose copy throws leaves
        // this object empty, not pointing at unbuilt storage.
        if (other.m_operations)
            other.m_operations->copy(other.m_buffer, m_buffer);
        m_operations = other.m_operations;
    }
    void MoveFrom(InlineFunction& other)
    {
        if (!other.m_operations)
            return;
        other.m_operations->move(other.m_buffer, m_buffer);
        m_operations = other.m_operations;
        // Destroys the moved-from callable and leaves the source empty.
        other.Reset();
    }

    alignas(std::max_align_t) mutable unsigned char m_buffer[Capacity];
    const Operations* m_operations = nullptr;
};
} // namespace Engine
