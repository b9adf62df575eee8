/*
 * Passes each kind's skin count, with 0 as the start, to the save; Initialize must have run first.
 */
#include "Progression/SkinUnlocker.h"

namespace Moltrask::Zarnith
{
void SkinUnlocker::UnlockSkins()
{
    using ::Zarnith::Skinnable;
    for (Skinnable kind : {Skinnable::Bonus, Skinnable::Enemy, Skinnable::Eye, Skinnable::Thorn})
        m_saveController->UnlockSkins(kind, 0, static_cast<int>(m_skinDatabase->GetSkins(kind).size()));
}
} // namespace Moltrask::Zarnith
