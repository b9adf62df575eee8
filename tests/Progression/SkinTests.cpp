/*
 * Checks how a skin is chosen from what the save has unlocked and selected, along with the
 * database lookup, the queue of skins to show, the unlocker and the dressing of spawned enemies.
 * The fixture gives every kind the same list of skins; a test then changes the save or the
 * database and asks a SkinResolver built on both. The answer is recognised by its sprite's name,
 * which joins kind and id, as in Eye2. A skin has to be unlocked before it can be selected, so the
 * order of the save calls matters.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Platform/Engine/SceneManager.h"
#include "Progression/ProgressionFixture.h"
#include "Progression/SkinResolver.h"
#include "Progression/SkinUnlocker.h"
#include "Progression/SkinsToShow.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;

namespace
{
class SkinTest : public ::testing::Test, protected TestSupport::ProgressionFixture
{
protected:
    SkinTest()
    {
        // The same ids exist for each kind, so a test may pick whichever kind it likes; id 0 is
        // the default that the resolver falls back on.
        for (Skinnable kind : kAllSkinnables)
            AddSkins(kind, {nullptr, nullptr, nullptr, nullptr});
    }
    // The sprite is dereferenced unchecked, so it must not be null.
    const std::string& NameOf(const SkinResolver::SpritePointer& sprite) { return sprite->Name(); }
};
} // namespace

TEST_F(SkinTest, SelectedSkinIsCachedUntilTheSelectionChanges)
{
    SkinResolver resolver(m_save, m_database);
    m_save.UnlockSkins(Skinnable::Eye, 2, 4);
    m_save.SelectSkin(Skinnable::Eye, 2);
    // Kept as a reference, not a copy, because the address is what shows below whether the
    // resolver still hands out its cached entry.
    const SkinResolver::SpritePointer& first = resolver.GetEyeSKin(-1);
    EXPECT_EQ(NameOf(first), "Eye2");
    m_save.LockSkin(Skinnable::Eye, 3); // a save change that is no selection change
    // Compares addresses: an equal sprite looked up afresh would not prove that the cache survived
    // the change to the save.
    EXPECT_EQ(&resolver.GetEyeSKin(-1), &first);
    m_save.SelectSkin(Skinnable::Eye, 3);
    EXPECT_EQ(NameOf(resolver.GetEyeSKin(-1)), "Eye2") << "3 was locked above, so the selection stayed";
    m_save.UnlockSkin(Skinnable::Eye, 3);
    // The same call that had no effect while 3 was locked now succeeds, and the resolver must drop
    // its cached Eye2.
    m_save.SelectSkin(Skinnable::Eye, 3);
    EXPECT_EQ(NameOf(resolver.GetEyeSKin(-1)), "Eye3");
}

TEST_F(SkinTest, ExplicitRequestsAndTheDefault)
{
    SkinResolver resolver(m_save, m_database);
    m_save.UnlockSkin(Skinnable::Bonus, 1);
    m_save.UnlockSkin(Skinnable::Enemy, 2);
    m_save.SelectSkin(Skinnable::Bonus, 1);
    m_save.SelectSkin(Skinnable::Enemy, 2);
    struct Case
    {
        Skinnable kind;
        int request;
        const char* expected;
    };
    // A request of -1 means the selection. An explicit id that is locked or unknown gives the
    // default and not the selection: with Bonus 1 selected, asking for 2 or 99 yields Bonus0.
    // Nothing was selected for Thorn, so it ends at Thorn0.
    const Case cases[] = {
        {Skinnable::Bonus, 1, "Bonus1"},   {Skinnable::Bonus, 2, "Bonus0"}, // locked
        {Skinnable::Bonus, 99, "Bonus0"},  {Skinnable::Enemy, -1, "Enemy2"},
        {Skinnable::Thorn, -5, "Thorn0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameOf(resolver.GetSKin(c.kind, c.request)), c.expected) << c.request;
    // The enemy's type picks the kind: Good wears Bonus skins, Bad wears Enemy skins.
    EXPECT_EQ(NameOf(resolver.GetEnemySKin(EnemyType::Good, -1)), "Bonus1");
    EXPECT_EQ(NameOf(resolver.GetEnemySKin(EnemyType::Bad, -1)), "Enemy2");
    EXPECT_EQ(NameOf(resolver.GetThornSKin(-1)), "Thorn0");
}

TEST_F(SkinTest, ALockedSelectionFallsBackToTheDefault)
{
    m_save.UnlockSkin(Skinnable::Eye, 2);
    m_save.SelectSkin(Skinnable::Eye, 2);
    // Written straight into the state, past the save's own methods, so that the selection stays at
    // 2 while only 0 is unlocked.
    m_save.State().MutableUnlockedSkins()->at(Skinnable::Eye) = {0}; // the selection now points at a locked id
    // Built after the state was bent, so it has no cached skin and has to check the selection
    // against the unlocked ids.
    SkinResolver resolver(m_save, m_database);
    EXPECT_EQ(NameOf(resolver.GetEyeSKin(-1)), "Eye0");
}

TEST_F(SkinTest, AnUnlockedIdThatNoSkinCarriesIsAnError)
{
    // Edits a copy of the list and puts it back: the skin at position 1 now has id 9, so id 1 is
    // unlocked in the save but carried by no skin. Unlike a locked id, this throws instead of
    // falling back.
    std::vector<Skin> skins = m_database.GetSkins(Skinnable::Eye);
    skins[1].SetId(9);
    m_database.SetSkins(Skinnable::Eye, skins);
    m_save.UnlockSkin(Skinnable::Eye, 1);
    SkinResolver resolver(m_save, m_database);
    try
    {
        // The try block lets the message be checked as well as the type; FAIL is reached only when
        // nothing was thrown.
        resolver.GetEyeSKin(1);
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "Couldn't find skin with id 1");
    }
    // With an empty list even the default id 0 has no skin, so the fallback itself throws.
    m_database.SetSkins(Skinnable::Thorn, {});
    EXPECT_THROW(resolver.GetThornSKin(-1), std::runtime_error) << "no default to fall back on";
}

TEST_F(SkinTest, FindSkinUsesThePositionThenScans)
{
    std::vector<Skin> skins = m_database.GetSkins(Skinnable::Enemy);
    // Position 1 now holds id 3 and position 3 holds id 1. Looking up 3 finds the wrong id at
    // position 3 and must scan to position 1, while id 2 is still at its own position.
    std::swap(skins[1], skins[3]);
    m_database.SetSkins(Skinnable::Enemy, skins);
    EXPECT_EQ(m_database.FindSkin(Skinnable::Enemy, 3), &m_database.GetSkins(Skinnable::Enemy)[1]);
    EXPECT_EQ(m_database.FindSkin(Skinnable::Enemy, 2), &m_database.GetSkins(Skinnable::Enemy)[2]);
    // Ids past the end or below zero must not be used as a position; they give null.
    EXPECT_EQ(m_database.FindSkin(Skinnable::Enemy, 5), nullptr);
    EXPECT_EQ(m_database.FindSkin(Skinnable::Enemy, -1), nullptr);
}

TEST_F(SkinTest, SkinsToShowKeepsOrdinarySkinsInOrderAndOneDailySkin)
{
    Skin first, second, dailyA, dailyB;
    // A quest on days logged in is what makes a skin daily. A score quest, or no quest at all as
    // with second, leaves it ordinary.
    const Quest* days = Make<QuantityQuest>(QuestQuantity::DaysLoggedIn, QuestComparison::AtLeast, 2);
    first.SetQuest(Make<QuantityQuest>(QuestQuantity::Score, QuestComparison::AtLeast, 2));
    dailyA.SetQuest(days);
    dailyB.SetQuest(days);
    // The queue hands back the addresses of the skins it was given, so they have to outlive it;
    // here they are declared before it.
    SkinsToShow queue;
    queue.Add(first);
    queue.Add(dailyA);
    queue.Add(second);
    queue.Add(dailyB);
    // Four skins went in, but the two daily ones share a single place: 2 ordinary, and 3 with the
    // daily one.
    EXPECT_EQ(queue.Count(), 2);
    EXPECT_EQ(queue.CountIncludingDaily(), 3);
    EXPECT_EQ(queue.First(), &first);
    EXPECT_EQ(queue.DailySkin(), &dailyB) << "a newer daily skin replaces the waiting one";
    queue.Remove(first);
    EXPECT_EQ(queue.First(), &second);
    // dailyA is no longer the one waiting, yet removing it empties the daily place that dailyB
    // holds.
    queue.Remove(dailyA); // any daily skin clears the waiting one
    EXPECT_FALSE(queue.HasDaily());
    queue.Remove(second);
    EXPECT_EQ(queue.First(), nullptr);
}

TEST_F(SkinTest, UnlockerUnlocksEveryKindInItsOrder)
{
    Engine::SceneManager scenes;
    auto& object = scenes.CreateScene("Dev").CreateObject("Unlocker");
    auto& unlocker = object.AddComponent<Moltrask::Zarnith::SkinUnlocker>();
    unlocker.Initialize(m_save, m_database);
    std::vector<Skinnable> kinds;
    // Notes a kind only when it differs from the last one noted, so a run of unlocks of one kind
    // collapses to one entry. A kind that came back later would be listed twice and fail the
    // comparison.
    m_save.SkinUnlocked.Add([&](Skinnable kind, int) {
        if (kinds.empty() || kinds.back() != kind)
            kinds.push_back(kind);
    });
    unlocker.UnlockSkins();
    EXPECT_EQ(kinds, (std::vector<Skinnable>{Skinnable::Bonus, Skinnable::Enemy, Skinnable::Eye, Skinnable::Thorn}));
    EXPECT_EQ(m_save.State().SkinsUnlockedCount(), 20);
}

TEST_F(SkinTest, SpawnedEnemiesWearTheSelectedSkinOfTheirType)
{
    SkinResolver resolver(m_save, m_database);
    m_save.UnlockSkin(Skinnable::Enemy, 3);
    m_save.SelectSkin(Skinnable::Enemy, 3);
    TestSupport::FrameDriver driver; // renderers register with the running application
    Engine::SceneManager scenes;
    Engine::Scene& scene = scenes.CreateScene("Gameplay");
    Enemy::Pool pool(&resolver);
    pool.SetUp(
        [&] {
            // The renderer sits on a child of the enemy's object, so the checks below search the
            // children for it.
            Engine::GameObject& object = scene.CreateObject("Enemy");
            scene.CreateObject("Body", &object.GetTransform()).AddComponent<Engine::SpriteRenderer>();
            return Engine::BorrowedPoolItem(object.AddComponent<Enemy>());
        },
        {});
    // The Bad enemy takes the selected Enemy skin 3. The Good one draws from Bonus, where nothing
    // was selected, and so wears the default.
    Enemy& enemy = pool.Spawn(0, SpawnLocation::TopLeft, EnemyType::Bad);
    Enemy& bonus = pool.Spawn(1, SpawnLocation::TopRight, EnemyType::Good);
    EXPECT_EQ(NameOf(enemy.GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true)->GetSprite()), "Enemy3");
    EXPECT_EQ(NameOf(bonus.GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true)->GetSprite()), "Bonus0");
}
