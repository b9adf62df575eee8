#pragma once
#include "Common/Event.h"

namespace Moltrask
{
// A dialog that animates in and out. This is the part that awaiting a popup needs; the popup
// classes add showing and hiding.
class IPopup
{
public:
    virtual ~IPopup() = default;
    // Raised when the hide animation has finished.
    virtual Event<>& HideAnimationComplete() = 0;
};
} // namespace Moltrask
