#pragma once
#include "Flow/MenuPopup.h"

namespace Zarnith
{
// How to play, shown to a new player.
class TutorialPopup final : public MenuPopup
{
public:
    const char* Name() const override { return "TutorialPopup"; }
};
} // namespace Zarnith
