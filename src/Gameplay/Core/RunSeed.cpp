/*
 * Picks the run's seed, then restarts the shared generator from it, in that order.
 */
#include "Gameplay/Core/RunSeed.h"

#include "Platform/Engine/Random/XorShiftRandom.h"

namespace Zarnith
{
void RunSeed::Restart()
{
    m_current = m_firstSeed ? *m_firstSeed : m_random.NextUInt();
    m_firstSeed.reset();
    m_random = Engine::XorShiftRandom(m_current);
}
} // namespace Zarnith
