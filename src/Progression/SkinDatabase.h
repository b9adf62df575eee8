#pragma once
#include <array>
#include <vector>

#include "Progression/Skin.h"
#include "Gameplay/Core/Skinnable.h"

namespace Zarnith
{
// The skins of each kind in designer order; by convention the skin with id n stands at position n.
class SkinDatabase
{
public:
    SkinDatabase() = default;
    explicit SkinDatabase(std::array<std::vector<Skin>, 4> skins) : m_skins(std::move(skins)) {}

    const std::vector<Skin>& GetSkins(Skinnable skinnable) const { return m_skins[Index(skinnable)]; }
    // In place, so the skins keep their addresses.
    std::vector<Skin>& GetSkins(Skinnable skinnable) { return m_skins[Index(skinnable)]; }
    void SetSkins(Skinnable skinnable, std::vector<Skin> skins) { m_skins[Index(skinnable)] = std::move(skins); }

    // The skin at position id if it carries that id, else the first with that id, else none.
    const Skin* FindSkin(Skinnable skinnable, int id) const;

private:
    static std::size_t Index(Skinnable skinnable) { return static_cast<std::size_t>(skinnable) & 3u; }

    std::array<std::vector<Skin>, 4> m_skins;
};
} // namespace Zarnith
