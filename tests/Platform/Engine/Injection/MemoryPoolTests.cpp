/*
 * Tests object pools that the container makes. Spawn hands out an idle item, or creates one when
 * none is left, and passes its arguments to Reinitialize; Despawn calls OnDespawned and keeps the
 * item for reuse. One pool holds plain structs and logs its hooks, the other holds scene
 * components made from a template and switched on and off. The tests also cover misuse, growth and
 * allocations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/MemoryPool.h"
#include "Platform/Engine/Scene.h"
#include "Support/AllocationCounter.h"
#include "Support/FrameDriver.h"

using namespace Engine;

namespace
{
struct Shot
{
    int index = -1;
    float position = 0;
};

struct Settings
{
    int offset = 100;
};

// Records every hook, the way the game's pools reset their items.
class ShotPool : public MemoryPool<Shot, int, float>
{
public:
    // A pool takes constructor dependencies like any other bound class, so Settings must be bound
    // before the pool is resolved.
    explicit ShotPool(Settings& settings) : m_offset(settings.offset) {}
    std::vector<std::string> hooks;

protected:
    void OnCreated(Shot& shot) override { hooks.push_back("created"); }
    // Receives Spawn's arguments in their order, followed by the item. With the default offset of
    // 100, Spawn(1, 0.5f) gives index 101.
    void Reinitialize(int index, float position, Shot& shot) override
    {
        hooks.push_back("spawned");
        shot.index = index + m_offset;
        shot.position = position;
    }
    void OnDespawned(Shot& shot) override
    {
        hooks.push_back("despawned");
        shot.index = -1;
    }

private:
    int m_offset;
};

class Label : public Component
{
public:
    int text = 0;
};

class LabelPool : public MemoryPool<Label, int>
{
protected:
    // Items made in advance sit idle under their parent, so they are switched off at creation and
    // stay so until Reinitialize switches them on.
    void OnCreated(Label& label) override { label.GetGameObject().SetActive(false); }
    void Reinitialize(int text, Label& label) override
    {
        label.text = text;
        label.GetGameObject().SetActive(true);
    }
    void OnDespawned(Label& label) override { label.GetGameObject().SetActive(false); }
};
} // namespace

TEST(MemoryPool, HooksRunOncePerNewItemAndOnEveryReuse)
{
    Container c;
    c.BindInstance(std::make_shared<Settings>());
    c.BindMemoryPool<ShotPool>();
    ShotPool& pool = c.Resolve<ShotPool>();
    EXPECT_EQ(pool.NumTotal(), 0); // starts empty

    Shot& first = pool.Spawn(1, 0.5f);
    EXPECT_EQ(first.index, 101);
    pool.Despawn(first);
    EXPECT_EQ(first.index, -1);
    Shot& again = pool.Spawn(2, 1.5f);
    EXPECT_EQ(&again, &first); // reused
    EXPECT_EQ(again.index, 102);
    EXPECT_EQ(again.position, 1.5f);
    Shot& second = pool.Spawn(3, 2.5f);
    EXPECT_NE(&second, &first);
    // The first item is created once and spawned twice. It is still out when the third Spawn
    // comes, so a second item has to be created.
    EXPECT_EQ(pool.hooks, (std::vector<std::string>{"created", "spawned", "despawned", "spawned", "created", "spawned"}));
    EXPECT_EQ(pool.NumActive(), 2);
    EXPECT_EQ(pool.NumInactive(), 0);
}

TEST(MemoryPool, ReturningTwiceOrAStrangerIsRefused)
{
    Container c;
    c.BindInstance(std::make_shared<Settings>());
    c.BindMemoryPool<ShotPool>().WithInitialSize(2);
    ShotPool& pool = c.Resolve<ShotPool>();
    Shot& shot = pool.Spawn(0, 0);
    pool.Despawn(shot);
    EXPECT_THROW(pool.Despawn(shot), std::logic_error);
    Shot stranger;
    EXPECT_THROW(pool.Despawn(stranger), std::logic_error);
    // Both items of the initial size are idle again. Neither refused call changed the count, so
    // the stranger was not taken in.
    EXPECT_EQ(pool.NumInactive(), 2);
    // Handing the same item out twice is what the refusal prevents.
    EXPECT_NE(&pool.Spawn(0, 0), &pool.Spawn(0, 0));
}

TEST(MemoryPool, GrowthFollowsTheExpansionRule)
{
    Container c;
    c.BindInstance(std::make_shared<Settings>());
    c.BindMemoryPool<ShotPool>().WithInitialSize(1).ExpandByDoubling();
    ShotPool& pool = c.Resolve<ShotPool>();
    std::vector<int> totals;
    for (int i = 0; i < 5; ++i)
    {
        pool.Spawn(i, 0);
        totals.push_back(pool.NumTotal());
    }
    // Nothing is returned, so the pool runs dry and doubles: 1 serves the first spawn, 2 the
    // second, 4 the third and fourth, and the fifth brings it to 8.
    EXPECT_EQ(totals, (std::vector<int>{1, 2, 4, 4, 8}));
}

TEST(MemoryPool, ItemsFromATemplateLiveUnderTheirParent)
{
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("Pools");
    GameObject& parent = scene.CreateObject("Labels");
    ObjectTemplate labelTemplate("Label", [](GameObject& object) { object.AddComponent<Label>(); });
    Container c;
    c.BindMemoryPool<LabelPool>().WithInitialSize(3).FromTemplate(labelTemplate, parent.GetTransform());
    LabelPool& pool = c.Resolve<LabelPool>();
    // Resolving the pool is enough to make its three initial items; nothing has been spawned yet.
    ASSERT_EQ(parent.GetTransform().Children().size(), 3u);
    for (Transform* child : parent.GetTransform().Children())
        EXPECT_FALSE(child->GetGameObject().ActiveSelf());
    Label& label = pool.Spawn(42);
    EXPECT_TRUE(label.GetGameObject().ActiveSelf());
    EXPECT_EQ(label.text, 42);
    EXPECT_EQ(label.GetGameObject().Name(), "Label");

    // This template adds no Label, so the pool cannot get its component. The initial size of 1
    // makes that show at Resolve, before any Spawn.
    ObjectTemplate wrong("Empty", [](GameObject&) {});
    Container broken;
    broken.BindMemoryPool<LabelPool>().WithInitialSize(1).FromTemplate(wrong, parent.GetTransform());
    EXPECT_THROW(broken.Resolve<LabelPool>(), ResolveException);
}

TEST(MemoryPool, SpawningAfterWarmUpAllocatesNothing)
{
    TestSupport::FrameDriver driver;
    Scene& scene = driver.App().GetSceneManager().CreateScene("Pools");
    GameObject& parent = scene.CreateObject("Labels");
    Container c;
    c.BindInstance(std::make_shared<Settings>());
    c.BindMemoryPool<ShotPool>().WithInitialSize(4);
    c.BindMemoryPool<LabelPool>().WithInitialSize(4).FromTemplate(
        ObjectTemplate("Label", [](GameObject& object) { object.AddComponent<Label>(); }), parent.GetTransform());
    LabelPool& labels = c.Resolve<LabelPool>();
    MemoryPool<Shot, int, float>& shots = c.Resolve<ShotPool>();
    // The log must not grow while allocations are counted: 4 created entries and 50 rounds of 4
    // spawns and 4 despawns make 404, well within 1000. The words are short enough for common
    // standard libraries to store inside the string object.
    static_cast<ShotPool&>(shots).hooks.reserve(1000);

    TestSupport::AllocationScope allocations;
    for (int round = 0; round < 50; ++round)
    {
        // Plain arrays keep the test's own bookkeeping off the heap. Four items out at once match
        // the initial size, so neither pool has to grow.
        Shot* spawned[4];
        Label* shown[4];
        for (int i = 0; i < 4; ++i)
        {
            spawned[i] = &shots.Spawn(i, 0.25f * i);
            shown[i] = &labels.Spawn(i);
        }
        for (int i = 0; i < 4; ++i)
        {
            shots.Despawn(*spawned[i]);
            labels.Despawn(*shown[i]);
        }
    }
    EXPECT_EQ(allocations.Count(), 0u);
}
