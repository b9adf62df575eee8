/*
 * Hands commands between two threads through counters that only grow: the release store of each
 * counter gives the other side the slots behind it, to read or to reuse.
 */
#include "Platform/Engine/Audio/MixerCommandQueue.h"

namespace Engine
{
bool MixerCommandQueue::Push(const MixerCommand& command)
{
    const std::size_t read = m_read.load(std::memory_order_acquire);
    // Staged commands not yet published take up room too.
    if (m_staged - read >= kCapacity)
        return false;
    m_ring[m_staged % kCapacity] = command;
    ++m_staged;
    return true;
}

void MixerCommandQueue::Publish() { m_write.store(m_staged, std::memory_order_release); }

bool MixerCommandQueue::Pop(MixerCommand& command)
{
    const std::size_t read = m_read.load(std::memory_order_relaxed);
    if (read == m_write.load(std::memory_order_acquire))
        return false;
    command = m_ring[read % kCapacity];
    m_read.store(read + 1, std::memory_order_release);
    return true;
}
} // namespace Engine
