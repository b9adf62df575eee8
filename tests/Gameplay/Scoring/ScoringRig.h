/*
 * Builds the services that scoring depends on, over a temporary data folder and a single scene,
 * and lets a test raise enemy outcomes directly instead of playing them out. Fixtures inherit it
 * and build their score system from its members. The members are declared in order of dependency,
 * and the configuration is also published through a static setter for as long as the rig lives.
 */
#pragma once
#include "Gameplay/Core/EventList.h"
#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/GameplayUtility.h"
#include "Gameplay/Core/Orbix.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Gameplay/Levels/IGameplayAssembler.h"
#include "Gameplay/Scoring/GameplayStats.h"
#include "Gameplay/Scoring/ScoreSystem.h"
#include "Persistence/JsonStateManager.h"
#include "Persistence/SaveController.h"
#include "Persistence/TemporaryDataFolder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"

namespace TestSupport
{
// The parts of a play field that scoring listens to, with enemies raised by hand.
class ScoringRig
{
protected:
    explicit ScoringRig(Zarnith::GameplayType type = Zarnith::GameplayType::Survival)
    {
        m_configuration.SetGameplayType(type);
        // This is one pointer for the whole process, so only one rig may live at a time: a second
        // would replace it, and either one's destructor would clear it.
        Zarnith::GameplayUtility::SetConfiguration(&m_configuration);
        m_stats.Reset();
    }
    // The fixture's own members are already destroyed when this body runs, while the rig's are all
    // still alive.
    ~ScoringRig()
    {
        // Scene objects hold subscriptions to the services declared after the scene manager.
        m_scenes.UnloadAllNow();
        Zarnith::GameplayUtility::SetConfiguration(nullptr);
    }

    // Raises the enemy system's outcome for a fresh enemy of the type.
    void Collect(Zarnith::EnemyType type) { m_enemySystem.EnemyCollected.Raise(MakeEnemy(type)); }
    void Kill(Zarnith::EnemyType type) { m_enemySystem.EnemyKilled.Raise(MakeEnemy(type)); }
    // Stores the best by registering a run with that score, as Survival whatever the rig's own
    // type, so a level fixture can have one too.
    void SetBestScore(int best)
    {
        Zarnith::GameplayStats run;
        run.SetType(Zarnith::GameplayType::Survival);
        run.SetScore(best);
        m_save.RegisterGameplayStats(run);
    }

    // The enemy is created in the scene and not taken from m_enemyPool; nothing here removes it
    // before the scene is unloaded.
    Zarnith::Enemy& MakeEnemy(Zarnith::EnemyType type)
    {
        Zarnith::Enemy& enemy = m_scene.CreateObject("Enemy").AddComponent<Zarnith::Enemy>();
        enemy.SetType(type);
        return enemy;
    }

    struct NoEncounters final : Zarnith::IGameplayAssembler
    {
        bool FillEncounter(int&, Zarnith::Encounter&) override { return false; }
    };

    TemporaryDataFolder m_folder;
    Moltrask::Persistence::JsonStateManager m_manager;
    Zarnith::SaveController m_save{m_manager};
    Zarnith::GameplayConfiguration m_configuration;
    Engine::SceneManager m_scenes;
    Engine::Scene& m_scene = m_scenes.CreateScene("Gameplay");
    Zarnith::Enemy::Pool m_enemyPool; // never spawns: enemies are raised by hand
    Zarnith::Encounter::Pool m_encounterPool;
    Zarnith::EnemySpawnEvent::Pool m_spawnPool{m_enemyPool};
    Zarnith::EnemyCollisionEvent::Pool m_collisionPool{m_enemyPool};
    Moltrask::EventList m_eventList;
    Zarnith::GameplayEvents m_events{m_eventList};
    NoEncounters m_assembler;
    Zarnith::Orbix& m_eye = m_scene.CreateObject("Eye").AddComponent<Zarnith::Orbix>();
    Zarnith::GameplayStats m_stats;
    Zarnith::GameplayState m_state{nullptr, &m_stats};
    // Comes last because it is handed seven of the members above, which must be built before it.
    Zarnith::EnemySystem m_enemySystem{m_encounterPool, m_spawnPool, m_collisionPool, m_events,
                                       m_assembler,     m_eye,       m_state};
};
} // namespace TestSupport
