/*
 * Each operation converts its arguments to unsigned 32-bit values through Bits and works on those,
 * so signed types get plain bit arithmetic. The in-place forms store what the pure forms return.
 */
#pragma once
#include <cstdint>
#include <type_traits>

namespace Moltrask
{
// Bit-set operations on 32-bit flag enumerations (and plain integers). The changing operations
// come as pure functions and as in-place forms on a variable.
class Flags
{
public:
    // Empty flags give false, even for a full set.
    template <class T>
    static constexpr bool HasAny(T set, T flags)
    {
        return (Bits(set) & Bits(flags)) != 0;
    }
    // Empty flags give true. 0b0101 tested for 0b0110 gives false, because only one of the two
    // bits is present.
    template <class T>
    static constexpr bool HasAll(T set, T flags)
    {
        return (Bits(set) & Bits(flags)) == Bits(flags);
    }
    template <class T>
    static constexpr T AddFlags(T set, T flags)
    {
        return static_cast<T>(Bits(set) | Bits(flags));
    }
    // Flags absent from the set are ignored: removing 0b0110 from 0b0101 leaves 0b0001.
    template <class T>
    static constexpr T RemoveFlags(T set, T flags)
    {
        return static_cast<T>(Bits(set) & ~Bits(flags));
    }
    // Each given bit flips on its own: 0b0101 toggled by 0b0110 gives 0b0011.
    template <class T>
    static constexpr T ToggleFlags(T set, T flags)
    {
        return static_cast<T>(Bits(set) ^ Bits(flags));
    }
    template <class T>
    static constexpr void AddFlagsInPlace(T& set, T flags)
    {
        set = AddFlags(set, flags);
    }
    template <class T>
    static constexpr void RemoveFlagsInPlace(T& set, T flags)
    {
        set = RemoveFlags(set, flags);
    }
    template <class T>
    static constexpr void ToggleFlagsInPlace(T& set, T flags)
    {
        set = ToggleFlags(set, flags);
    }

private:
    template <class T>
    static constexpr std::uint32_t Bits(T value)
    {
        // A type of another width fails to compile instead of being widened or cut.
        static_assert(sizeof(T) == 4, "flag sets are 32-bit");
        if constexpr (std::is_enum_v<T>)
            return static_cast<std::uint32_t>(static_cast<std::underlying_type_t<T>>(value));
        else
            return static_cast<std::uint32_t>(value);
    }
};
} // namespace Moltrask
