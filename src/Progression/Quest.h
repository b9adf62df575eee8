#pragma once
#include "Progression/IQuest.h"

namespace Zarnith
{
// Base of the quest assets of the settings file; they are immutable once loaded.
class Quest : public virtual IQuest
{
};
} // namespace Zarnith
