#pragma once
#include "Gameplay/Core/GameplayTypes.h"

namespace Zarnith
{
// The continue offer of a survival run as its answers reach it: presses of its buttons. A
// recorded run plays them again through it, so a replay answers the way the player did.
class IContinueOffer
{
public:
    virtual ~IContinueOffer() = default;

    // Does what the button of this answer does; false when it cannot be pressed now (the offer is
    // not up, is leaving, a video plays, or there is no video to watch).
    virtual bool Press(RestartAction answer) = 0;
    // Up and waiting for an answer: no video playing, not leaving.
    virtual bool IsWaiting() const = 0;
};
} // namespace Zarnith
