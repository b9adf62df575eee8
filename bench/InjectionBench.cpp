/*
 * Times the injection container: resolving one binding from the container itself and through its
 * parent, collecting ten bindings of one interface, and cycling an item through a memory pool.
 * Each benchmark binds on local containers ahead of its loop, so binding is not timed.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Injection/MemoryPool.h"

using namespace Engine;

namespace
{
class IRestartable
{
public:
    virtual ~IRestartable() = default;
    virtual void Restart() = 0;
};

// The number makes each instantiation a type of its own, so ten of them can be bound to one
// interface.
template <int N>
class System : public IRestartable
{
public:
    void Restart() override { ++restarts; }
    int restarts = 0;
};

class Service
{
public:
    int value = 1;
};

template <int... N>
void BindSystems(Container& c, std::integer_sequence<int, N...>)
{
    (c.Bind<IRestartable>().To<System<N>>(), ...);
}

struct Item
{
    int value = 0;
};

class ItemPool : public MemoryPool<Item, int>
{
protected:
    void Reinitialize(int value, Item& item) override { item.value = value; }
};
} // namespace

static void BM_ResolveSingle(benchmark::State& state)
{
    Container c;
    c.Bind<Service>();
    c.Build();
    // Resolved once here so that whatever a first resolve has to do stays out of the timing.
    c.Resolve<Service>();
    for (auto _ : state)
        benchmark::DoNotOptimize(&c.Resolve<Service>());
}
BENCHMARK(BM_ResolveSingle);

static void BM_ResolveSingleFromParent(benchmark::State& state)
{
    Container game;
    game.Bind<Service>();
    // The scene has no binding for Service, so the lookup must go on to the parent.
    Container scene(&game);
    scene.Bind<Item>();
    for (auto _ : state)
        benchmark::DoNotOptimize(&scene.Resolve<Service>());
}
BENCHMARK(BM_ResolveSingleFromParent);

static void BM_ResolveAllTenInterfaces(benchmark::State& state)
{
    Container c;
    BindSystems(c, std::make_integer_sequence<int, 10>());
    c.Build();
    for (auto _ : state)
    {
        auto list = c.ResolveAll<IRestartable>();
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_ResolveAllTenInterfaces);

static void BM_PoolSpawnDespawn(benchmark::State& state)
{
    Container c;
    c.BindMemoryPool<ItemPool>().WithInitialSize(16);
    ItemPool& pool = c.Resolve<ItemPool>();
    int i = 0;
    for (auto _ : state)
    {
        // The item goes back before the next Spawn, so at most one is out at a time.
        Item& item = pool.Spawn(++i);
        pool.Despawn(item);
    }
}
BENCHMARK(BM_PoolSpawnDespawn);
