#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Zarnith
{
// A 64-bit FNV-1a digest built up piece by piece; two runs that fold the same pieces in the same
// order get the same digest on every machine.
class StateHash
{
public:
    void Add(std::string_view bytes);
    void Add(std::int64_t value);
    void Add(double value); // by its bits: a run that differs in the last place differs here too
    std::uint64_t Value() const { return m_value; }
    // 16 lower-case hexadecimal digits.
    std::string Hex() const;

    static std::string HexOf(std::string_view bytes);

private:
    std::uint64_t m_value = 14695981039346656037ull;
};
} // namespace Zarnith
