#pragma once
#include <memory>
#include <vector>

#include "Persistence/JsonStateManager.h"
#include "Persistence/SaveController.h"
#include "Persistence/TemporaryDataFolder.h"
#include "Progression/GameplayQuantityQuest.h"
#include "Progression/LogicQuest.h"
#include "Progression/QuantityQuest.h"
#include "Progression/SkinDatabase.h"
#include "Progression/UnlockSkinQuest.h"

namespace TestSupport
{
// A save on a temporary folder and a skin database whose skins are built by the test.
class ProgressionFixture
{
protected:
    template <class T, class... Args>
    const T* Make(Args&&... args)
    {
        m_quests.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<const T*>(m_quests.back().get());
    }

    // Skins 0..count-1 of the kind; the quests give skins 1.. their conditions (skin 0 has none).
    void AddSkins(Zarnith::Skinnable kind, std::vector<const Zarnith::Quest*> quests)
    {
        std::vector<Zarnith::Skin> skins(quests.size() + 1);
        for (std::size_t i = 0; i < skins.size(); ++i)
        {
            skins[i].SetId(static_cast<int>(i));
            skins[i].SetSprite(std::make_shared<Engine::Sprite>(std::vector<Engine::SpriteShape>{},
                                                                std::string(Zarnith::ToString(kind)) + std::to_string(i)));
            if (i > 0)
                skins[i].SetQuest(quests[i - 1]);
        }
        m_database.SetSkins(kind, std::move(skins));
    }

    TemporaryDataFolder m_folder;
    Moltrask::Persistence::JsonStateManager m_manager;
    Zarnith::SaveController m_save{m_manager};
    Zarnith::SkinDatabase m_database;
    std::vector<std::unique_ptr<Zarnith::Quest>> m_quests;
};
} // namespace TestSupport
