#pragma once
#include <cstdint>
#include <optional>

#include "Gameplay/Core/IRestartable.h"

namespace Engine
{
class XorShiftRandom;
}

namespace Zarnith
{
// Gives every run a seed of its own and starts the game-wide generator from it, so a run can be
// played again from its seed alone, whatever ran before it. The first run takes the launch seed
// when there is one; later runs draw theirs from the generator.
class RunSeed final : public IRestartable
{
public:
    RunSeed(Engine::XorShiftRandom& random, std::optional<std::uint32_t> firstSeed)
        : m_random(random), m_firstSeed(firstSeed)
    {
    }

    void Restart() override;
    std::uint32_t Current() const { return m_current; }
    // The next run starts from this seed: a run watched again draws what it drew.
    void SetNext(std::uint32_t seed) { m_firstSeed = seed; }

private:
    Engine::XorShiftRandom& m_random;
    std::optional<std::uint32_t> m_firstSeed;
    std::uint32_t m_current = 0;
};
} // namespace Zarnith
