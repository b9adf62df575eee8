#pragma once
#include "Gameplay/Core/GameplayHost.h"
#include "Persistence/SaveController.h"
#include "Progression/QuestTypes.h"
#include "Progression/SkinDatabase.h"

namespace Zarnith
{
// Turns completed quests into unlocked skins and completed levels. Every change of the save that
// a global quest may depend on re-checks the skins; unlocks cascade through the save's events.
class QuestResolver final : public IGameplayAwarder
{
public:
    QuestResolver(SaveController& saveController, const SkinDatabase& skinDatabase);
    ~QuestResolver() override;
    QuestResolver(const QuestResolver&) = delete;
    QuestResolver& operator=(const QuestResolver&) = delete;

    // Decides a finished run's result; called before its game over while the result is in progress.
    GameplayResult AwardGameplay(GameplayState& state) override;
    // The result alone, awarding nothing: a level is completed when its quest is.
    static GameplayResult ResultOf(const GameplayState& state);

private:
    void CheckGlobalSkinQuests();
    void AwardSkins(const IStats& stats, QuestContext context);

    SaveController& m_saveController;
    const SkinDatabase& m_skinDatabase;
    Moltrask::EventToken m_afterRegister, m_skinUnlocked, m_levelCompleted, m_loggedIn;
};
} // namespace Zarnith
