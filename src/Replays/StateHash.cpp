/*
 * Folds text, integers and doubles into one running 64-bit value, byte by byte, so the order of
 * the calls counts.
 */
#include "Replays/StateHash.h"

#include <bit>

#include <fmt/format.h>

namespace Zarnith
{
void StateHash::Add(std::string_view bytes)
{
    for (unsigned char c : bytes)
    {
        m_value ^= c;
        m_value *= 1099511628211ull;
    }
    // The length closes each piece, so "ab" then "c" folds a different sequence from "a" then
    // "bc".
    Add(static_cast<std::int64_t>(bytes.size()));
}

void StateHash::Add(std::int64_t value)
{
    auto bits = static_cast<std::uint64_t>(value);
    // Low byte first by shifting, whatever the machine's own byte order.
    for (int i = 0; i < 8; ++i, bits >>= 8)
    {
        m_value ^= bits & 0xffu;
        m_value *= 1099511628211ull;
    }
}

void StateHash::Add(double value) { Add(std::bit_cast<std::int64_t>(value)); }

std::string StateHash::Hex() const { return fmt::format("{:016x}", m_value); }

std::string StateHash::HexOf(std::string_view bytes)
{
    StateHash hash;
    hash.Add(bytes);
    return hash.Hex();
}
} // namespace Zarnith
