/*
 * Keeps the player's progress as one State in memory, changes it through game-facing methods and
 * saves it whole after each change. Save encodes the state at once and submits the write to
 * m_writer; the result comes back later, when Save, Tick or Flush collects the outcomes and raises
 * SaveFailed or SavingRecovered. The constructor loads the stored state. While m_unreadable is
 * set, the stored file could not be read, and Save writes nothing until a new read goes through,
 * so progress on disk is not replaced by a fresh save.
 */
#include "Persistence/SaveController.h"

#include <algorithm>
#include <limits>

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

// Queued jobs refer to the state manager, so they must finish first. Their outcomes are not
// collected here: a caller that wants failures reported or retried calls Flush beforehand.
SaveController::~SaveController() { m_writer.WaitUntilIdle(); }

// Replaces the whole state, so references into the old lists must not be used afterwards.
// Corrected selections go through StoreSelection, which neither raises an event nor saves.
void SaveController::Adopt(const Zarnith::State& loaded)
{
    m_state = loaded;
    // Both modes are looked up directly; a save without them gets the empty lists.
    if (!m_state.MutableLevelsCompleted())
        m_state.MutableLevelsCompleted().emplace();
    // Called for their side effect: indexing the map inserts an empty list for a missing mode. The
    // map must exist by now, as CompletedList dereferences it.
    CompletedList(GameplayMode::Normal);
    CompletedList(GameplayMode::Spiral);
    // A selected skin that is not unlocked (a save from elsewhere) is drawn as the default one:
    // the selection says so too, so the skins screen highlights what the field shows.
    for (const Skinnable kind : {Skinnable::Eye, Skinnable::Bonus, Skinnable::Enemy, Skinnable::Thorn})
        if (GetSelectedSkinId(kind) != 0 && !IsSkinUnlocked(kind, GetSelectedSkinId(kind)))
            StoreSelection(kind, 0);
}

void SaveController::Load()
{
    std::optional<Zarnith::State> loaded;
    try
    {
        loaded = m_stateManager.LoadPersistent<Zarnith::State>(State::GetFileName());
    }
    catch (const Moltrask::Persistence::UnreadableFileException& failure)
    {
        m_unreadable = failure.what();
        // The fresh state lets the game run but is not saved here; a later Save first tries the
        // stored file again.
        m_state = CreateNewSave();
        Fail(m_unreadable);
        return;
    }
    // Must be cleared before the Save below, which would otherwise read the file again instead of
    // writing.
    m_unreadable.clear();
    if (loaded)
    {
        Adopt(*loaded);
        return;
    }
    // Damaged with its backup: the player starts anew and is told where the old files are.
    m_lostProgress = m_stateManager.KeptAsideByLastLoad();
    m_state = CreateNewSave();
    Save();
}

// Answers whether writing may go on. True also covers a load that gives no state back; the
// session's state is then written as it is.
bool SaveController::ReadStoredAgain()
{
    std::optional<Zarnith::State> stored;
    try
    {
        stored = m_stateManager.LoadPersistent<Zarnith::State>(State::GetFileName());
    }
    catch (const Moltrask::Persistence::UnreadableFileException& failure)
    {
        m_unreadable = failure.what();
        return false;
    }
    m_unreadable.clear();
    if (stored)
    {
        // Copied first because Adopt overwrites m_state. The stored progress becomes the base and
        // the session is added to it.
        const Zarnith::State session = m_state;
        Adopt(*stored);
        m_state.Absorb(session, kSecondsPerDay);
        Engine::Debug::LogWarning("The saved progress could be read again; this session's play was added to it");
    }
    return true;
}

// True means the write was queued, not that it succeeded; the outcome arrives through
// CollectOutcomes.
bool SaveController::Save()
{
    // Done before m_lastTicket changes, so a finished earlier write is still judged as the latest
    // one.
    CollectOutcomes();
    if (!m_unreadable.empty() && !ReadStoredAgain())
    {
        Fail(m_unreadable);
        return false;
    }
    // The path and encoded data are made now and owned by the job, so later changes to m_state
    // cannot reach a write in progress. The job answers an empty string on success, else the
    // cause.
    m_lastTicket = m_writer.Submit([&manager = m_stateManager, path = m_stateManager.GetPersistentPath(State::GetFileName()),
                                    data = m_stateManager.EncodePersistent(m_state)] {
        try
        {
            manager.WriteEncoded(path, data);
            return std::string();
        }
        catch (const Moltrask::Persistence::IOException& failure)
        {
            return std::string(failure.what());
        }
    });
    return true;
}

// Each failure is reported, but only the newest ticket decides whether the progress counts as
// saved, since its data holds the latest state. With m_lastTicket 5, a failure of 4 raises
// SaveFailed without setting m_lastWriteFailed; a success of 5 then clears m_failure and raises
// SavingRecovered. A success of 4 alone clears nothing.
void SaveController::CollectOutcomes()
{
    for (const auto& outcome : m_writer.TakeOutcomes())
    {
        const bool latest = outcome.ticket == m_lastTicket;
        if (!outcome.error.empty())
        {
            m_lastWriteFailed = m_lastWriteFailed || latest;
            Fail(outcome.error);
        }
        else if (latest)
        {
            m_lastWriteFailed = false;
            if (m_failure)
            {
                m_failure.reset();
                SavingRecovered.Raise();
            }
        }
    }
}

void SaveController::Fail(const std::string& reason)
{
    Engine::Debug::LogError("Saving the progress failed: {0}", reason);
    // Set before the event, so handlers already see the failure; it stays until the latest write
    // succeeds.
    m_failure = reason;
    ++m_failureCount;
    SaveFailed.Raise(reason);
}

// Needs regular calls: a finished write's failure is otherwise announced only at the next Save or
// Flush.
void SaveController::Tick() { CollectOutcomes(); }

// Waiting comes before collecting, so the outcome of the last write is known when the retry is
// decided. A failed last write is tried once more with the current state; a second failure is
// reported but not retried.
void SaveController::Flush()
{
    m_writer.WaitUntilIdle();
    CollectOutcomes();
    if (m_lastWriteFailed && Save())
    {
        m_writer.WaitUntilIdle();
        CollectOutcomes();
    }
    Engine::Debug::DeliverQueued();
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

// A locked skin is ignored without an event. Choosing the selected skin again saves but raises
// nothing.
void SaveController::SelectSkin(Skinnable skinnable, int skinIndex)
{
    if (!IsSkinUnlocked(skinnable, skinIndex))
        return;
    if (GetSelectedSkinId(skinnable) == skinIndex)
    {
        Save();
        return;
    }
    StoreSelection(skinnable, skinIndex);
    // Handlers run before the state is encoded, so what they change in it goes into the same
    // write.
    SelectedSkinChanged.Raise(skinnable, skinIndex);
    Save();
}

void SaveController::StoreSelection(Skinnable skinnable, int skinIndex)
{
    switch (skinnable)
    {
    case Skinnable::Thorn: m_state.SetThornSkinIndex(skinIndex); break;
    case Skinnable::Bonus: m_state.SetBonusSkinIndex(skinIndex); break;
    case Skinnable::Eye: m_state.SetEyeSkinIndex(skinIndex); break;
    // Kinds not named above count as Enemy; GetSelectedSkinId must keep the same mapping.
    default: m_state.SetEnemySkinIndex(skinIndex); break;
    }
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

// Looks up without inserting, which keeps the const queries from changing the state; null means no
// list for this kind.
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
    // Index 0 has no special case: it too must be in the list, or the locking methods could not
    // fall back to it.
    const std::vector<int>* ids = FindUnlockedList(skinnable);
    return ids && Contains(*ids, skinIndex);
}

void SaveController::UnlockSkin(Skinnable skinnable, int skinIndex)
{
    std::vector<int>& ids = UnlockedList(skinnable);
    if (Contains(ids, skinIndex))
        return;
    ids.push_back(skinIndex);
    // The list reference is not used after this, because Save may replace m_state through
    // ReadStoredAgain.
    Save();
    SkinUnlocked.Raise(skinnable, skinIndex);
}

// The upper end is excluded: 2 and 5 unlock 2, 3 and 4. Each newly unlocked skin gets its own save
// and event.
void SaveController::UnlockSkins(Skinnable skinnable, int minSkinIndex, int maxSkinIndex)
{
    // Walks the range, not the list: handlers may unlock more skins during the loop.
    for (int id = minSkinIndex; id < maxSkinIndex; ++id)
    {
        // Fetched again on each pass, since both Save and the handlers may have changed or
        // replaced the lists.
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
    // Skin 0 is the fallback selection and cannot be locked.
    if (skinIndex == 0)
        return;
    std::vector<int>& ids = UnlockedList(skinnable);
    // Removed before the selection moves, so handlers of SelectedSkinChanged already see the skin
    // as locked.
    ids.erase(std::remove(ids.begin(), ids.end(), skinIndex), ids.end());
    if (GetSelectedSkinId(skinnable) == skinIndex)
        SelectSkin(skinnable, 0);
    Save();
}

void SaveController::LockSkins(Skinnable skinnable, int minSkinIndex, int maxSkinIndex)
{
    // Keeps 0 out of the range: locking 0 to 4 removes 1, 2 and 3.
    const int low = std::max(minSkinIndex, 1);
    std::vector<int>& ids = UnlockedList(skinnable);
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&](int id) { return id >= low && id < maxSkinIndex; }),
              ids.end());
    const int selected = GetSelectedSkinId(skinnable);
    if (selected >= low && selected < maxSkinIndex)
        SelectSkin(skinnable, 0);
    Save();
}

std::optional<int> SaveController::LevelBest(const Level& level, GameplayMode mode) const
{
    return m_state.LevelBest(mode, level.Id());
}

bool SaveController::RecordLevelScore(const Level& level, GameplayMode mode, int score)
{
    if (!m_state.RaiseLevelBest(mode, level.Id(), score))
        return false;
    Save();
    return true;
}

// Not const, because asking about a kind without a list adds an empty one.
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
    // IsLevelComplete logs a null level and answers false, so the null test is still needed to
    // stop here.
    if (IsLevelComplete(level, mode) || level == nullptr)
        return;
    CompletedList(mode).push_back(level->Id());
    Save();
    LevelCompleted.Raise(*level, mode);
}

std::int64_t SaveController::BestScore() const { return m_state.BestScore(); }

// BeforeRegisterStats handlers see the totals without this run, AfterRegisterStats handlers see
// them with it, after the save was requested. Games played and the best score move only for
// Survival runs; the other totals take every run.
void SaveController::RegisterGameplayStats(const GameplayStats& stats)
{
    BeforeRegisterStats.Raise(stats);
    if (stats.Type() == GameplayType::Survival)
    {
        m_state.SetGamesPlayed(State::AddSaturating(m_state.GamesPlayed(), 1));
        if (stats.Score() > m_state.BestScore())
        {
            m_state.SetBestScore(stats.Score());
            // Raised before the totals below are updated, so a handler sees the new best score
            // beside the old totals.
            BestScoreChanged.Raise();
        }
    }
    m_state.SetScore(State::AddSaturating(m_state.Score(), stats.Score()));
    m_state.SetBonusCollected(State::AddSaturating(m_state.BonusCollected(), stats.BonusCollected()));
    m_state.SetBonusKilled(State::AddSaturating(m_state.BonusKilled(), stats.BonusKilled()));
    m_state.SetEnemiesKilled(State::AddSaturating(m_state.EnemiesKilled(), stats.EnemiesKilled()));
    // Chains are records, not sums: a stored 12 stays 12 after a run with 9.
    m_state.SetLongestChainCollected(std::max(m_state.LongestChainCollected(), stats.LongestChainCollected()));
    m_state.SetLongestChainKilled(std::max(m_state.LongestChainKilled(), stats.LongestChainKilled()));
    m_state.SetRotations(State::AddSaturating(m_state.Rotations(), stats.Rotations()));
    m_state.SetDeaths(State::AddSaturating(m_state.Deaths(), stats.Deaths()));
    Save();
    AfterRegisterStats.Raise(stats);
}

void SaveController::LogInAt(std::int64_t timestamp)
{
    // A negative timestamp means no login was counted yet, so this one is day one.
    if (m_state.LastLoginTimestamp() < 0)
        m_state.SetDaysLoggedIn(1);
    else
    {
        std::int64_t elapsed = 0;
        // Plain signed subtraction would be undefined on overflow; the builtin reports it instead.
        const bool overflow = __builtin_sub_overflow(timestamp, m_state.LastLoginTimestamp(), &elapsed);
        // A clock that went backwards (or wrapped) counts as the same day.
        if (overflow || elapsed < kSecondsPerDay)
        {
            // The timestamp is left alone, so time runs from the last counted login: after one at
            // day 0, a visit at 0.6 days does not count and one at 1.2 days does.
            Save();
            return;
        }
        // At the largest int the count stays put, while the timestamp still moves and LoggedIn is
        // raised.
        if (m_state.DaysLoggedIn() < std::numeric_limits<int>::max())
            m_state.SetDaysLoggedIn(m_state.DaysLoggedIn() + 1);
    }
    m_state.SetLastLoginTimestamp(timestamp);
    LoggedIn.Raise();
    Save();
}
} // namespace Zarnith
