#pragma once
#include <cstdint>

namespace Zarnith
{
// What one beat interval of a rhythm brings.
enum class RythmEntity : std::int32_t
{
    Enemy = 0,
    Bonus = 1,
    Pause = 2
};
} // namespace Zarnith
