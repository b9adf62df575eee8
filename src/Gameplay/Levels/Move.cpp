/*
 * Keeps a move's corners as bits, one per corner, so that sets of them can be joined and compared.
 * A spawn move holds one entry per enemy type.
 */
#include "Gameplay/Levels/Move.h"

namespace Zarnith
{
MoveLocation ToMoveLocation(SpawnLocation location)
{
    const int value = static_cast<int>(location);
    return value >= 0 && value <= 3 ? static_cast<MoveLocation>(1 << value) : MoveLocation::A;
}

std::string ToString(MoveLocation location)
{
    const int bits = static_cast<int>(location);
    // Corner value 2 is bit 4, letter C; bits 5 read "AC".
    if (bits == 0)
        return "None";
    std::string name;
    for (int corner = 0; corner < 4; ++corner)
        if ((bits & (1 << corner)) != 0)
            name += static_cast<char>('A' + corner);
    return name;
}

void SpawnMove::AddSpawn(EnemyType type, MoveLocation location)
{
    for (Entry& entry : m_data)
        if (entry.first == type)
        {
            entry.second = entry.second | location;
            return;
        }
    m_data.emplace_back(type, location);
}

MoveLocation SpawnMove::Corners() const
{
    MoveLocation corners = MoveLocation::None;
    for (const Entry& entry : m_data)
        corners = corners | entry.second;
    return corners;
}

MoveLocation SpawnMove::CornersNamedTwice() const
{
    int seen = 0;
    int twice = 0;
    for (const Entry& entry : m_data)
    {
        const int bits = static_cast<int>(entry.second);
        // Must precede the update of `seen`, or each corner would count as repeated. Entries AB
        // (3) and A (1) leave `twice` at 1, corner A.
        twice |= seen & bits;
        seen |= bits;
    }
    return static_cast<MoveLocation>(twice);
}
} // namespace Zarnith
