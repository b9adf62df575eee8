#pragma once
#include "Common/Event.h"
#include "Common/GameActivity.h"

namespace Zarnith
{
// The screen the player is on, for what follows the screens from below them (the music, the
// banner); the game controller implements it.
class IActivitySource
{
public:
    virtual ~IActivitySource() = default;
    virtual GameActivity Activity() const = 0;
    // Raised with the old and the new activity.
    virtual Moltrask::Event<GameActivity, GameActivity>& ActivityChanges() = 0;
};
} // namespace Zarnith
