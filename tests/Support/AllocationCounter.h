#pragma once
#include <cstddef>

namespace TestSupport
{
// Counts calls of the global operator new in this test binary (replaced in AllocationCounter.cpp).
std::size_t AllocationCount();

// Counts the allocations made between its construction and Count().
class AllocationScope
{
public:
    AllocationScope() : m_start(AllocationCount()) {}
    std::size_t Count() const { return AllocationCount() - m_start; }

private:
    std::size_t m_start;
};
} // namespace TestSupport
