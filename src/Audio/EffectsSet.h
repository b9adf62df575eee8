/*
 * Holds one sound-effect pointer for each gameplay happening, in an array indexed by Slot, with a
 * named getter per slot. The pointers are null until Set is called. The set does not delete the
 * effects, so whoever owns them must keep them alive while they are in use here. MusicSystem and
 * DrumSystem test for null before they play.
 */
#pragma once
#include "Platform/Engine/Component.h"
#include <array>
#include <string_view>

namespace Moltrask
{
class SoundEffect;
}

namespace Zarnith
{
// The gameplay's sound effects; an effect that is not set silences its happening.
class EffectsSet : public Engine::Component
{
public:
    // The values index both m_effects and kSlotNames, so a new slot needs its name at the same
    // place in the name table.
    enum class Slot : int
    {
        IntervalSfx, // the drum: clip 0 the downbeat, clip 1 the other beats
        EnemyKilled,
        EnemyCollected,
        BonusKilled,
        BonusCollected,
        ChainEffects, // clip i for a gain of i + 1 points
        RecordEffects,
        PauseEffects,
        LevelCompleted,
        LevelFailed,
        Lost,
        // Not a slot: its value is the number of slots, now 11, so it must stay last.
        Count
    };
    static constexpr int kSlotCount = static_cast<int>(Slot::Count);
    // Too few names would still compile and leave empty ones at the end.
    static constexpr std::array<std::string_view, kSlotCount> kSlotNames = {
        "IntervalSfx", "EnemyKilled", "EnemyCollected", "BonusKilled", "BonusCollected", "ChainEffects",
        "RecordEffects", "PauseEffects", "LevelCompleted", "LevelFailed", "Lost"};

    // The slot must be below Count, as the index is not checked.
    Moltrask::SoundEffect* Get(Slot slot) const { return m_effects[static_cast<std::size_t>(slot)]; }
    void Set(Slot slot, Moltrask::SoundEffect* effect) { m_effects[static_cast<std::size_t>(slot)] = effect; }

    Moltrask::SoundEffect* IntervalSfx() const { return Get(Slot::IntervalSfx); }
    Moltrask::SoundEffect* EnemyKilled() const { return Get(Slot::EnemyKilled); }
    Moltrask::SoundEffect* EnemyCollected() const { return Get(Slot::EnemyCollected); }
    Moltrask::SoundEffect* BonusKilled() const { return Get(Slot::BonusKilled); }
    Moltrask::SoundEffect* BonusCollected() const { return Get(Slot::BonusCollected); }
    Moltrask::SoundEffect* ChainEffects() const { return Get(Slot::ChainEffects); }
    Moltrask::SoundEffect* RecordEffects() const { return Get(Slot::RecordEffects); }
    Moltrask::SoundEffect* PauseEffects() const { return Get(Slot::PauseEffects); }
    Moltrask::SoundEffect* LevelCompleted() const { return Get(Slot::LevelCompleted); }
    Moltrask::SoundEffect* LevelFailed() const { return Get(Slot::LevelFailed); }
    Moltrask::SoundEffect* Lost() const { return Get(Slot::Lost); }

private:
    std::array<Moltrask::SoundEffect*, kSlotCount> m_effects{};
};
} // namespace Zarnith
