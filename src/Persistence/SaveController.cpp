#include "Persistence/SaveController.h"

#include <algorithm>

#include "Gameplay/Levels/Level.h"
#include "Persistence/PersistenceErrors.h"
#include "Platform/Engine/Debug.h"

namespace Zarnith
{
namespace
{
bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
} // namespace

SaveController::SaveController(Moltrask::Persistence::IStateManager& stateManager) : m_stateManager(stateManager)
{
    Load();
}

void SaveController::Load()
{
    if (std::optional<Zarnith::State> loaded = m_stateManager.LoadPersistent<Zarnith::State>(State::GetFileName()))
    {
        m_state = *loaded;
        // Both modes are looked up directly; a save without them gets the empty lists.
        if (!m_state.MutableLevelsCompleted())
            m_state.MutableLevelsCompleted().emplace();
        CompletedList(GameplayMode::Normal);
        CompletedList(GameplayMode::Spiral);
        return;
    }
    m_state = CreateNewSave();
    Save();
}

bool SaveController::Save()
{
    try
    {
        m_stateManager.SavePersistent(State::GetFileName(), m_state);
        return true;
    }
    catch (const Moltrask::Persistence::IOException& failure)
    {
        const std::string message = failure.what();
        Engine::Debug::LogError("Saving the progress failed: {0}", message);
        SaveFailed.Raise(message);
        return false;
    }
}

void SaveController::Reset()
{
    m_state.Reset();
    Save();
}

Zarnith::State SaveController::CreateNewSave()
{
    Zarnith::State state;
    state.Reset();
    return state;
}

void SaveController::SelectSkin(Skinnable skinnable, int skinIndex)
{
    if (!IsSkinUnlocked(skinnable, skinIndex))
        return;
    if (GetSelectedSkinId(skinnable) == skinIndex)
    {
        Save();
        return;
    }
    switch (skinnable)
    {
    case Skinnable::Thorn: m_state.SetThornSkinIndex(skinIndex); break;
    case Skinnable::Bonus: m_state.SetBonusSkinIndex(skinIndex); break;
    case Skinnable::Eye: m_state.SetEyeSkinIndex(skinIndex); break;
    default: m_state.SetEnemySkinIndex(skinIndex); break;
    }
    SelectedSkinChanged.Raise(skinnable, skinIndex);
    Save();
}

int SaveController::GetSelectedSkinId(Skinnable skinnable) const
{
    switch (skinnable)
    {
    case Skinnable::Eye: return m_state.EyeSkinIndex();
    case Skinnable::Bonus: return m_state.BonusSkinIndex();
    case Skinnable::Thorn: return m_state.ThornSkinIndex();
    default: return m_state.EnemySkinIndex();
    }
}

const std::vector<int>* SaveController::FindUnlockedList(Skinnable skinnable) const
{
    const UnlockedSkinsMap* map = m_state.UnlockedSkins();
    if (!map)
        return nullptr;
    const auto it = map->find(skinnable);
    return it == map->end() ? nullptr : &it->second;
}

std::vector<int>& SaveController::UnlockedList(Skinnable skinnable)
{
    auto& map = m_state.MutableUnlockedSkins();
    if (!map)
        map.emplace();
    return (*map)[skinnable]; // a missing kind gets an empty list, saved with the next write
}

std::vector<int>& SaveController::CompletedList(GameplayMode mode) { return (*m_state.MutableLevelsCompleted())[mode]; }

bool SaveController::IsSkinUnlocked(Skinnable skinnable, int skinIndex) const
{
    const std::vector<int>* ids = FindUnlockedList(skinnable);
    return ids && Contains(*ids, skinIndex);
}

void SaveController::UnlockSkin(Skinnable skinnable, int skinIndex)
{
    std::vector<int>& ids = UnlockedList(skinnable);
    if (Contains(ids, skinIndex))
        return;
    ids.push_back(skinIndex);
    Save();
    SkinUnlocked.Raise(skinnable, skinIndex);
}

void SaveController::UnlockSkins(Skinnable skinnable, int minSkinIndex, int maxSkinIndex)
{
    // Walks the range, not the list: handlers may unlock more skins during the loop.
    for (int id = minSkinIndex; id < maxSkinIndex; ++id)
    {
        std::vector<int>& ids = UnlockedList(skinnable);
        if (Contains(ids, id))
            continue;
        ids.push_back(id);
        Save();
        SkinUnlocked.Raise(skinnable, id);
    }
}

void SaveController::LockSkin(Skinnable skinnable, int skinIndex)
{
    if (skinIndex == 0)
        return;
    std::vector<int>& ids = UnlockedList(skinnable);
    ids.erase(std::remove(ids.begin(), ids.end(), skinIndex), ids.end());
    if (GetSelectedSkinId(skinnable) == skinIndex)
        SelectSkin(skinnable, 0);
    Save();
}

void SaveController::LockSkins(Skinnable skinnable, int minSkinIndex, int maxSkinIndex)
{
    const int low = std::max(minSkinIndex, 1);
    std::vector<int>& ids = UnlockedList(skinnable);
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&](int id) { return id >= low && id < maxSkinIndex; }),
              ids.end());
    const int selected = GetSelectedSkinId(skinnable);
    if (selected >= low && selected < maxSkinIndex)
        SelectSkin(skinnable, 0);
    Save();
}

int SaveController::GetUnlockedSkinsCount(Skinnable skinnable)
{
    return static_cast<int>(UnlockedList(skinnable).size());
}

const std::vector<int>& SaveController::GetUnlockedSkins(Skinnable skinnable) { return UnlockedList(skinnable); }

bool SaveController::IsLevelComplete(const Level* level, GameplayMode mode) const
{
    if (level == nullptr)
    {
        Engine::Debug::LogError("Level was null");
        return false;
    }
    const LevelsCompletedMap* map = m_state.LevelsCompleted();
    if (map == nullptr)
        return false;
    const auto it = map->find(mode);
    return it != map->end() && Contains(it->second, level->Id());
}

void SaveController::CompleteLevel(const Level* level, GameplayMode mode)
{
    if (IsLevelComplete(level, mode) || level == nullptr)
        return;
    CompletedList(mode).push_back(level->Id());
    Save();
    LevelCompleted.Raise(*level, mode);
}

void SaveController::RegisterGameplayStats(const GameplayStats& stats)
{
    BeforeRegisterStats.Raise(stats);
    if (stats.Type() == GameplayType::Survival)
    {
        m_state.SetGamesPlayed(m_state.GamesPlayed() + 1);
        if (stats.Score() > m_state.BestScore())
        {
            m_state.SetBestScore(stats.Score());
            BestScoreChanged.Raise();
        }
    }
    m_state.SetScore(m_state.Score() + stats.Score());
    m_state.SetBonusCollected(m_state.BonusCollected() + stats.BonusCollected());
    m_state.SetBonusKilled(m_state.BonusKilled() + stats.BonusKilled());
    m_state.SetEnemiesKilled(m_state.EnemiesKilled() + stats.EnemiesKilled());
    m_state.SetLongestChainCollected(std::max(m_state.LongestChainCollected(), stats.LongestChainCollected()));
    m_state.SetLongestChainKilled(std::max(m_state.LongestChainKilled(), stats.LongestChainKilled()));
    m_state.SetRotations(m_state.Rotations() + stats.Rotations());
    m_state.SetDeaths(m_state.Deaths() + stats.Deaths());
    Save();
    AfterRegisterStats.Raise(stats);
}

void SaveController::LogInAt(std::int64_t timestamp)
{
    if (m_state.LastLoginTimestamp() < 0)
        m_state.SetDaysLoggedIn(1);
    else
    {
        std::int64_t elapsed = 0;
        const bool overflow = __builtin_sub_overflow(timestamp, m_state.LastLoginTimestamp(), &elapsed);
        // A clock that went backwards (or wrapped) counts as the same day.
        if (overflow || elapsed < kSecondsPerDay)
        {
            Save();
            return;
        }
        m_state.SetDaysLoggedIn(m_state.DaysLoggedIn() + 1);
    }
    m_state.SetLastLoginTimestamp(timestamp);
    LoggedIn.Raise();
    Save();
}
} // namespace Zarnith
