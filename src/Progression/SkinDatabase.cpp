/*
 * Looks a skin up at position id first and scans the list only on a mismatch; the pointer leads
 * into the database's own list.
 */
#include "Progression/SkinDatabase.h"

namespace Zarnith
{
const Skin* SkinDatabase::FindSkin(Skinnable skinnable, int id) const
{
    const std::vector<Skin>& skins = GetSkins(skinnable);
    if (id >= 0 && static_cast<std::size_t>(id) < skins.size() && skins[static_cast<std::size_t>(id)].Id() == id)
        return &skins[static_cast<std::size_t>(id)];
    for (const Skin& skin : skins)
        if (skin.Id() == id)
            return &skin;
    return nullptr;
}
} // namespace Zarnith
