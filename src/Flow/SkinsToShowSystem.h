#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/Skinnable.h"

namespace Zarnith
{
class SaveController;
class SkinDatabase;
class SkinsToShow;
class UnlockedSkinPopup;

// Queues every skin the save unlocks, and takes it off the queue once its popup has shown it.
class SkinsToShowSystem
{
public:
    SkinsToShowSystem(UnlockedSkinPopup& popup, SkinsToShow& skinsToShow, SaveController& saveController,
                      const SkinDatabase& skinDatabase);
    ~SkinsToShowSystem();
    SkinsToShowSystem(const SkinsToShowSystem&) = delete;
    SkinsToShowSystem& operator=(const SkinsToShowSystem&) = delete;

private:
    void OnSkinUnlocked(Skinnable skinnable, int skinId);
    void OnPopupShown();

    UnlockedSkinPopup& m_popup;
    SkinsToShow& m_skinsToShow;
    SaveController& m_saveController;
    const SkinDatabase& m_skinDatabase;
    Moltrask::EventToken m_shownToken;
};
} // namespace Zarnith
