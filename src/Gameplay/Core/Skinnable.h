/*
 * Names the skinnable things and converts between value and name. SkinnableFromName searches by
 * calling ToString on each listed value, so the two directions cannot disagree.
 */
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Zarnith
{
// The four things on the play field that wear skins.
enum class Skinnable : std::int32_t
{
    Eye = 0,
    Bonus = 1,
    Enemy = 2,
    Thorn = 3
};

inline constexpr std::array<Skinnable, 4> kAllSkinnables{Skinnable::Eye, Skinnable::Bonus, Skinnable::Enemy,
                                                         Skinnable::Thorn};

constexpr std::string_view ToString(Skinnable skinnable)
{
    switch (skinnable)
    {
    case Skinnable::Eye: return "Eye";
    case Skinnable::Bonus: return "Bonus";
    case Skinnable::Enemy: return "Enemy";
    case Skinnable::Thorn: return "Thorn";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

constexpr std::optional<Skinnable> SkinnableFromName(std::string_view name)
{
    // The match is exact and case-sensitive: "Eye" is found, "eye" gives nullopt.
    for (Skinnable skinnable : kAllSkinnables)
        if (ToString(skinnable) == name)
            return skinnable;
    return std::nullopt;
}
} // namespace Zarnith
