#pragma once
#include <cstddef>

namespace TestSupport
{
// Counts heap allocations of the main thread, which runs the frames. Where the build allows it
// (not under the address sanitizer, which owns malloc) every malloc, calloc, realloc and aligned
// allocation of every library is counted, SDL's, the font engine's and the GL driver's included;
// otherwise only the global operator new (replaced in AllocationCounter.cpp). Workers such as the
// save writer allocate off the frame by design and are not counted.
std::size_t AllocationCount();
// Whether AllocationCount() sees the C allocator, not only operator new.
bool CountsEveryMalloc();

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
