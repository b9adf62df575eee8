#pragma once

namespace Zarnith
{
class Encounter;

// The source of each interval's births.
class IGameplayAssembler
{
public:
    virtual ~IGameplayAssembler() = default;
    // Skips the intervals that bring nothing, fills the births of the next one that does, moves
    // interval past it and answers true; answers false, leaving the encounter empty, when nothing
    // is left. Times are the caller's business.
    virtual bool FillEncounter(int& interval, Encounter& encounter) = 0;
};
} // namespace Zarnith
