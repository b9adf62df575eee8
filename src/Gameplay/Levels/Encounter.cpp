/*
 * Stores births in a fixed array and refuses a second one for the same corner with an exception
 * that names the corner.
 */
#include "Gameplay/Levels/Encounter.h"

#include <stdexcept>
#include <string>

namespace Zarnith
{
namespace
{
const char* Name(SpawnLocation location)
{
    switch (location)
    {
    case SpawnLocation::TopLeft: return "TopLeft";
    case SpawnLocation::TopRight: return "TopRight";
    case SpawnLocation::BottomLeft: return "BottomLeft";
    case SpawnLocation::BottomRight: return "BottomRight";
    }
    return "Unknown";
}
} // namespace

void Encounter::AddBirth(SpawnLocation location, EnemyType type)
{
    // Checked before writing, so a refused birth changes nothing; with four corners and no
    // repeats, m_count cannot pass the array's four slots.
    if (Contains(location))
        throw std::invalid_argument(std::string("An item with the same key has already been added. Key: ") + Name(location));
    m_births[static_cast<std::size_t>(m_count++)] = {location, type};
}

bool Encounter::Contains(SpawnLocation location) const
{
    for (const Birth& birth : *this)
        if (birth.first == location)
            return true;
    return false;
}

} // namespace Zarnith
