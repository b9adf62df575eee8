/*
 * Carries the kind and id of a skin along with the quest that unlocks it, both fixed at
 * construction.
 */
#pragma once
#include "Progression/IUnlockSkinQuest.h"
#include "Progression/Quest.h"

namespace Zarnith
{
class UnlockSkinQuest final : public Quest, public IUnlockSkinQuest
{
public:
    UnlockSkinQuest(Zarnith::Skinnable skinnable, int id) : m_skinnable(skinnable), m_id(id) {}

    // This method's name hides the enum inside the class, hence the qualified type.
    Zarnith::Skinnable Skinnable() const override { return m_skinnable; }
    int Id() const override { return m_id; }

private:
    Zarnith::Skinnable m_skinnable;
    int m_id;
};
} // namespace Zarnith
