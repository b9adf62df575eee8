#pragma once
#include <vector>

#include "Common/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Gameplay/Core/Skinnable.h"

namespace Zarnith
{
class SaveController;
class Skin;
class SkinDatabase;

// Collects the skins unlocked meanwhile and shows them one by one with the game's time frozen.
// What enables it and asks for the next skin is scene wiring (buttons, animations).
class RewardView final : public Engine::Component
{
public:
    explicit RewardView(Engine::UiImage& image) : m_image(image) {}
    ~RewardView() override;

    void Initialize(SaveController& saveController, const SkinDatabase& skinDatabase);

    void StartShowingSkins();
    void ShowNextSkin();
    void StopShowingSkins();
    int WaitingCount() const { return static_cast<int>(m_newlyUnlockedSkins.size()) - m_currentSkinIndex; }

    Moltrask::Event<> RewardShown;
    Moltrask::Event<> NoRewardsLeft;

protected:
    void OnEnable() override;

private:
    void StoreUnlockedSkin(Skinnable skinnable, int skinId);

    Engine::UiImage& m_image;
    int m_currentSkinIndex = 0;
    SaveController* m_saveController = nullptr;
    const SkinDatabase* m_skinDatabase = nullptr;
    std::vector<const Skin*> m_newlyUnlockedSkins;
};
} // namespace Zarnith
