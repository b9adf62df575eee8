#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Levels/Level.h"
#include "Gameplay/Levels/SurvivalAssembler.h"
#include "Gameplay/Levels/SurvivalTimeScaler.h"
#include "Gameplay/Scoring/ComboViewSystem.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Platform/Engine/JsonLimits.h"
#include "Platform/Engine/Injection/Installer.h"
#include "Progression/Quest.h"
#include "Progression/SkinDatabase.h"
#include "Platform/GameServices/LocalGameServices.h"
#include "Services/AdsSettings.h"
#include "Services/CompulsoryAdSystem.h"
#include "Services/DateTimeHelper.h"
#include "Services/LeaderboardsController.h"

namespace Zarnith
{
// The designer's settings file "GameSettings.json": the tuning records of the subsystems (one
// member per record, named after the class that owns it), the privacy-policy address, the quests,
// the levels and the skins. Loading is strict: an unknown key, a missing one or a wrong type
// throws SettingsError naming the file and the key.
class GameSettings final : public Engine::IInstaller
{
public:
    static constexpr const char* kFileName = "GameSettings.json";
    static constexpr Engine::JsonLimits kLimits{4u << 20, 64};
    // Quests inside quests, counting each step through a named quest.
    static constexpr int kMaxQuestDepth = 16;

    static GameSettings Load(const std::filesystem::path& file);
    static GameSettings LoadFromResources();
    static GameSettings Parse(std::string_view text, const std::string& fileName);

    GameSettings(GameSettings&&) noexcept = default;
    GameSettings& operator=(GameSettings&&) noexcept = default;
    ~GameSettings() override;

    // Records itself as the static instance and binds the tuning records as instances.
    void InstallBindings(Engine::Container& container) override;

    ScoreSystem::Settings& ScoreSystemSettings() { return m_scoreSystem; }
    EnemySystem::Settings& EnemySystemSettings() { return m_enemySystem; }
    ComboViewSystem::Settings& ComboViewSystemSettings() { return m_comboViewSystem; }
    SurvivalAssembler::Settings& SurvivalAssemblerSettings() { return m_survivalAssembler; }
    SurvivalTimeScaler::Settings& SurvivalTimeScalerSettings() { return m_survivalTimeScaler; }
    CompulsoryAdSystem::Settings& CompulsoryAdSystemSettings() { return m_compulsoryAdSystem; }
    AdsSettings& Ads() { return m_ads; }
    DateTimeHelper::Settings& DateTimeHelperSettings() { return m_dateTimeHelper; }
    LocalGameServices::Settings& LocalGameServicesSettings() { return m_localGameServices; }
    const std::vector<Level>& Levels() const { return m_levels; }
    SkinDatabase& Skins() { return m_skins; }

    // Through the last installed instance; throws std::logic_error before any installed.
    static const std::string& PrivacyUrl();

private:
    GameSettings() = default;
    friend class GameSettingsReader;

    std::string m_privacyUrl;
    ScoreSystem::Settings m_scoreSystem;
    EnemySystem::Settings m_enemySystem;
    ComboViewSystem::Settings m_comboViewSystem;
    SurvivalAssembler::Settings m_survivalAssembler;
    SurvivalTimeScaler::Settings m_survivalTimeScaler;
    CompulsoryAdSystem::Settings m_compulsoryAdSystem;
    AdsSettings m_ads;
    DateTimeHelper::Settings m_dateTimeHelper;
    LocalGameServices::Settings m_localGameServices;
    LeaderboardsController::Settings m_leaderboardsController;
    std::vector<std::unique_ptr<Quest>> m_quests;
    std::vector<Level> m_levels;
    SkinDatabase m_skins;

    static inline GameSettings* s_instance = nullptr;
};
} // namespace Zarnith
