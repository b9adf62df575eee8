/*
 * Counts heap allocations by standing in for the allocator itself. In the normal build the C
 * allocating functions are replaced, each adds one to a shared atomic counter and hands the work
 * to glibc; operator new reaches the same counter through malloc or aligned_alloc. Under the
 * address sanitizer the C functions stay untouched and operator new does the counting itself.
 * Either way an allocation is counted in one layer only, and the counter never goes down, so
 * callers compare two readings.
 */
#include "Support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define ZARNITH_COUNTS_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature. The question sits in an #if of its own
// because a preprocessor without __has_feature could not parse the call, even behind a defined()
// check on the same line.
#define ZARNITH_COUNTS_MALLOC 0
#endif
#endif
#ifndef ZARNITH_COUNTS_MALLOC
#define ZARNITH_COUNTS_MALLOC 1
#endif

namespace
{
// Constant-initialized, so it is ready for allocations made by static constructors of other files
// before main.
std::atomic<std::size_t> s_allocations{0};

// Must not allocate: it runs inside malloc, and an allocation here would recurse without end.
// Relaxed order is enough, as the number guards no other data.
void Count() { s_allocations.fetch_add(1, std::memory_order_relaxed); }

void* Allocate(std::size_t size, std::size_t alignment)
{
#if !ZARNITH_COUNTS_MALLOC
    Count(); // malloc below is not ours to count
#endif
    // operator new may not return null for a size of 0, but malloc(0) may, and that would be taken
    // for a failure below.
    if (size == 0)
        size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100
    // bytes at 64 become (100 + 63) / 64 * 64 = 128. Ordinary alignments take the malloc branch.
    void* memory = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                                                         : std::malloc(size);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}
} // namespace

#if ZARNITH_COUNTS_MALLOC
// The C allocator, replaced for the whole process: glibc keeps its own under these names, and
// memory from them goes back through its free, so only the allocating entry points are counted.
extern "C"
{
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) noexcept
{
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept
{
    Count();
    // The two factors go on separately, so that glibc checks their product for overflow.
    return __libc_calloc(count, size);
}
void* realloc(void* memory, std::size_t size) noexcept
{
    Count(); // growing in place or moving: either way the allocator was asked
    return __libc_realloc(memory, size);
}
void free(void* memory) { __libc_free(memory); }
void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    Count();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept
{
    // A power of two shares no bit with the number below it: 16 & 15 is 0, but 24 & 23 is 16, so
    // 24 is refused although it is a multiple of 8. A refused call is not counted and leaves *out
    // alone.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return 22; // EINVAL
    Count();
    void* memory = __libc_memalign(alignment, size);
    if (!memory)
        return 12; // ENOMEM
    *out = memory;
    return 0;
}
void* reallocarray(void* memory, std::size_t count, std::size_t size) noexcept
{
    // Dividing avoids the overflow it looks for; testing size first avoids a division by zero.
    if (size != 0 && count > static_cast<std::size_t>(-1) / size)
        return nullptr;
    // This is the realloc above, which counts the call; a Count() here would count it twice.
    return realloc(memory, count * size);
}
void* valloc(std::size_t size) noexcept
{
    Count();
    return __libc_valloc(size);
}
void* pvalloc(std::size_t size) noexcept
{
    Count();
    return __libc_pvalloc(size);
}
}
#endif

bool TestSupport::CountsEveryMalloc() { return ZARNITH_COUNTS_MALLOC != 0; }

std::size_t TestSupport::AllocationCount() { return s_allocations.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size) { return Allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<std::size_t>(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return Allocate(size, static_cast<std::size_t>(alignment)); }
// The nothrow forms too (temporary buffers of stable_sort use them): left to the runtime, they
// would allocate with its own new and be freed here, a mismatch the address sanitizer reports.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The function is noexcept, so a bad_alloc that got out would end the process instead of
    // giving null.
    try
    {
        return Allocate(size, alignof(std::max_align_t));
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    try
    {
        return Allocate(size, static_cast<std::size_t>(alignment));
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept
{
    return operator new(size, alignment, tag);
}
// Every form of delete can ignore size and alignment, because memory from both malloc and
// aligned_alloc goes back through free.
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
