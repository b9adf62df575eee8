/*
 * Ties quest completion to the save: a finished run is judged and its awards written, and save
 * events trigger a fresh look at the skins. Run quests are tested against that run's statistics,
 * global ones against the saved state. An unlock made here can raise an event that starts another
 * global pass inside the current one.
 */
#include "Progression/QuestResolver.h"

#include <stdexcept>

#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Levels/Level.h"
#include "Progression/Quest.h"
#include "Progression/QuestUtility.h"

namespace Zarnith
{
QuestResolver::QuestResolver(SaveController& saveController, const SkinDatabase& skinDatabase)
    : m_saveController(saveController), m_skinDatabase(skinDatabase)
{
    // The handlers capture this, so each token is kept for the destructor to remove; the save
    // controller must outlive this object.
    m_afterRegister = m_saveController.AfterRegisterStats.Add([this](const GameplayStats&) { CheckGlobalSkinQuests(); });
    m_skinUnlocked = m_saveController.SkinUnlocked.Add([this](Skinnable, int) { CheckGlobalSkinQuests(); });
    m_levelCompleted =
        m_saveController.LevelCompleted.Add([this](const Level&, GameplayMode) { CheckGlobalSkinQuests(); });
    m_loggedIn = m_saveController.LoggedIn.Add([this] { CheckGlobalSkinQuests(); });
}

QuestResolver::~QuestResolver()
{
    m_saveController.AfterRegisterStats.Remove(m_afterRegister);
    m_saveController.SkinUnlocked.Remove(m_skinUnlocked);
    m_saveController.LevelCompleted.Remove(m_levelCompleted);
    m_saveController.LoggedIn.Remove(m_loggedIn);
}

void QuestResolver::CheckGlobalSkinQuests() { AwardSkins(m_saveController.State(), QuestContext::Global); }

void QuestResolver::AwardSkins(const IStats& stats, QuestContext context)
{
    // A nested pass may unlock skins further along this loop, so ownership is tested per skin,
    // just before its quest.
    for (Skinnable kind : kAllSkinnables)
        for (const Skin& skin : m_skinDatabase.GetSkins(kind))
            if (!m_saveController.IsSkinUnlocked(kind, skin.Id()) &&
                QuestUtility::IsQuestComplete(skin.Quest(), stats, context))
                m_saveController.UnlockSkin(kind, skin.Id()); // re-enters through SkinUnlocked
}

GameplayResult QuestResolver::AwardGameplay(GameplayState& state)
{
    // Judging comes first: it throws on missing or foreign statistics before anything is awarded,
    // which makes the unchecked dereferences below valid.
    const GameplayResult result = ResultOf(state);
    const auto* stats = dynamic_cast<const GameplayStats*>(state.Stats());
    // Any run unlocks the skins whose quest is one of its kind ("a chain of 12 in one level").
    AwardSkins(*stats, QuestContext::Gameplay);
    // Whatever the outcome, the score a level run reached may be the level's best.
    if (state.IsLevel())
        m_saveController.RecordLevelScore(*state.Level(), stats->Mode(), static_cast<int>(stats->Score()));
    if (result == GameplayResult::LevelCompleted)
        m_saveController.CompleteLevel(state.Level(), stats->Mode());
    return result;
}

GameplayResult QuestResolver::ResultOf(const GameplayState& state)
{
    const auto* stats = dynamic_cast<const GameplayStats*>(state.Stats());
    if (stats == nullptr)
        throw std::logic_error("QuestResolver: the gameplay state carries no GameplayStats");
    // Returning here also keeps the level dereference below to level runs.
    if (!state.IsLevel())
        return GameplayResult::SurvivalLost;
    // Deaths outrank the quest: one death with the quest met still gives LevelLost.
    if (stats->Deaths() > 0)
        return GameplayResult::LevelLost;
    if (QuestUtility::IsQuestComplete(state.Level()->Quest(), *stats, QuestContext::Gameplay))
        return GameplayResult::LevelCompleted;
    return GameplayResult::LevelFailed;
}
} // namespace Zarnith
