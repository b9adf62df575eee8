#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Injection/ConstructorInjection.h"
#include "Platform/Engine/Injection/Contracts.h"
#include "Platform/Engine/Injection/ResolveException.h"
#include "Platform/Engine/Injection/TypeName.h"

namespace Engine
{
template <class T>
class ConcreteBinder;
template <class... TContracts>
class ContractBinder;
template <class TPool>
class PoolBinder;

// A dependency-injection container. Installers bind types during installation; Build() then
// creates the eager objects in binding order, runs the queued injections and calls the
// initializables. Every binding is single: one object per container and concrete type, shared by
// all the contracts bound to it. Lookups that find nothing here fall back to the parent.
//
//   c.Bind<GameplayState>().NonLazy();
//   c.Bind<IGameplayAssembler>().To<SurvivalAssembler>();
//   c.Bind<ITickable, IRestartable, IDisposable>().To<SurvivalTimeScaler>().NonLazy();
//   c.BindInterfacesAndSelfTo<LevelStreamer>();
//   c.BindInstance(std::make_shared<std::string>(text)).WhenInjectedInto<LevelAssembler>();
//   c.Bind<Foo>().FromFactory([](Container& c) { return std::make_shared<Foo>(c.Resolve<Bar>(), 3); });
//
// Objects are built by their constructor with every parameter resolved (see ConstructorInjection)
// unless a factory is given. While an object is being made, the container knows it as the
// consumer: a binding restricted with WhenInjectedInto<X>() is visible only while X is made,
// whether X's constructor is injected automatically or its factory calls Resolve.
class Container
{
public:
    explicit Container(Container* parent = nullptr) : m_parent(parent) {}
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return m_parent; }
    // Only before the container is used; scene contexts find their parent late.
    void SetParent(Container* parent);

    // Binds each contract; with one contract that is a concrete class it is bound to itself
    // unless To<T>() names the class that serves it.
    template <class... TContracts>
    ContractBinder<TContracts...> Bind()
    {
        return ContractBinder<TContracts...>(*this);
    }

    // Binds T under the lifecycle contracts it implements and under the extra interfaces named.
    template <class T, class... TInterfaces>
    ConcreteBinder<T> BindInterfacesTo()
    {
        return BindContracts<T, false, TInterfaces...>();
    }
    template <class T, class... TInterfaces>
    ConcreteBinder<T> BindInterfacesAndSelfTo()
    {
        return BindContracts<T, true, TInterfaces...>();
    }

    // An object that already exists and that the caller keeps alive (a scene component).
    template <class T, class = std::enable_if_t<!std::is_const_v<T>>>
    ConcreteBinder<T> BindInstance(T& instance)
    {
        return Bind<T>().FromInstance(instance);
    }
    // An object the container keeps alive with the binding.
    template <class T>
    ConcreteBinder<T> BindInstance(std::shared_ptr<T> instance)
    {
        return Bind<T>().FromInstance(std::move(instance));
    }

    // A memory pool of class TPool (a MemoryPool or a class derived from one).
    template <class TPool>
    PoolBinder<TPool> BindMemoryPool()
    {
        return PoolBinder<TPool>(*this);
    }

    // Work to do once the eager objects exist: scene components receive their dependencies here,
    // through their Initialize(...). With a consumer class, the work resolves as that class and
    // sees the bindings made WhenInjectedInto it:
    //   c.QueueForInject<AdBanner>([banner](Container& c) { banner->Initialize(c.Resolve<IAdRequestBuilder>()); });
    void QueueForInject(std::function<void(Container&)> inject) { QueueInjection(nullptr, std::move(inject)); }
    template <class TConsumer>
    void QueueForInject(std::function<void(Container&)> inject)
    {
        QueueInjection(&typeid(TConsumer), std::move(inject));
    }

    template <class T>
    T& Resolve()
    {
        return *static_cast<T*>(ResolveRaw(typeid(T), CurrentConsumer(), true));
    }
    // Null when nothing is bound; ambiguous or broken bindings still throw.
    template <class T>
    T* TryResolve()
    {
        return static_cast<T*>(ResolveRaw(typeid(T), CurrentConsumer(), false));
    }
    // Every object bound under T here, in binding order, then those of the parent.
    template <class T>
    std::vector<T*> ResolveAll()
    {
        std::vector<void*> raw;
        CollectAll(typeid(T), CurrentConsumer(), true, raw);
        std::vector<T*> result;
        result.reserve(raw.size());
        for (void* object : raw)
            result.push_back(static_cast<T*>(object));
        return result;
    }

    // Creates the eager objects, runs the queued injections, then calls every IInitializable.
    void Build();
    bool IsBuilt() const { return m_state == State::Built; }

    // Driven by the owner (a scene context) from the frame loop; they never allocate.
    void Tick();
    void FixedTick();
    void LateTick();

    // Calls every IDisposable that was created, in reverse binding order, then releases the
    // objects, last made first. The destructor does it if nobody did.
    void Dispose();
    bool IsDisposed() const { return m_state == State::Disposed; }

private:
    template <class T>
    friend class ConcreteBinder;
    template <class... TContracts>
    friend class ContractBinder;
    template <class TPool>
    friend class PoolBinder;

    using Factory = std::function<std::shared_ptr<void>(Container&)>;
    using DefaultFactory = std::shared_ptr<void> (*)(Container&);
    using Cast = void* (*)(void*);

    enum class State
    {
        Installing,
        Building,
        Built,
        Disposed
    };

    struct Provider
    {
        explicit Provider(const std::type_info* type, Factory make = {}) : concrete(type), factory(std::move(make)) {}

        const std::type_info* concrete;
        Factory factory; // empty for instances
        std::shared_ptr<void> owned;
        void* object = nullptr;
        bool explicitSource = false; // a factory or an instance, not the default constructor
        bool creating = false;
    };

    struct Binding
    {
        const std::type_info* contract;
        const std::type_info* concrete = nullptr; // null: nothing serves the contract yet
        Cast cast = nullptr;
        DefaultFactory defaultFactory = nullptr;
        Provider* provider = nullptr; // null: the concrete type's single, found on first use
        const std::type_info* consumer = nullptr;
        bool eager = false;
    };

    template <class T>
    static std::shared_ptr<void> Construct(Container& container)
    {
        if constexpr (std::is_abstract_v<T>)
            throw ResolveException("Nothing serves " + TypeName<T>() + ": bind it To<T>(), FromInstance or FromFactory");
        else if constexpr (std::is_base_of_v<Component, T>)
            throw ResolveException(TypeName<T>() + " is a component: bind an instance or use FromNewObject");
        else if constexpr (ConstructorInjection::kCanConstruct<T, Container>)
            return ConstructorInjection::Make<T>(container);
        else
            throw ResolveException("Cannot construct " + TypeName<T>() +
                                   ": no constructor with injectable parameters; bind it with FromFactory");
    }

    template <class TContract, class TConcrete>
    static void* CastTo(void* object)
    {
        return static_cast<TContract*>(static_cast<TConcrete*>(object));
    }

    template <class TContract>
    std::size_t AddContract()
    {
        std::size_t index = AddBinding(typeid(TContract));
        if constexpr (std::is_class_v<TContract> && !std::is_abstract_v<TContract>)
            Target<TContract, TContract>(index);
        return index;
    }

    template <class TContract, class TConcrete>
    void Target(std::size_t index)
    {
        static_assert(std::is_base_of_v<TContract, TConcrete> || std::is_same_v<TContract, TConcrete>,
                      "the concrete class does not implement the contract");
        Retarget(index, typeid(TConcrete), &CastTo<TContract, TConcrete>, &Construct<TConcrete>);
    }

    template <class T, bool kSelf, class... TInterfaces>
    ConcreteBinder<T> BindContracts();

    std::size_t AddBinding(const std::type_info& contract);
    void QueueInjection(const std::type_info* consumer, std::function<void(Container&)> inject);
    void Retarget(std::size_t index, const std::type_info& concrete, Cast cast, DefaultFactory defaultFactory);
    void SetFactory(std::size_t first, std::size_t count, Factory factory);
    void SetInstance(std::size_t first, std::size_t count, void* object, std::shared_ptr<void> owned);
    void SetConsumer(std::size_t first, std::size_t count, const std::type_info& consumer);
    void SetEager(std::size_t first, std::size_t count);
    const std::type_info& ConcreteOf(std::size_t first, std::size_t count) const;

    void RequireInstalling(const std::type_info& type) const;
    const std::type_info* CurrentConsumer() const;
    void* ResolveRaw(const std::type_info& contract, const std::type_info* consumer, bool required);
    Binding* FindBinding(const std::type_info& contract, const std::type_info* consumer);
    void CollectAll(const std::type_info& contract, const std::type_info* consumer, bool withParents,
                    std::vector<void*>& out);
    void* Instantiate(Binding& binding);
    Provider& ProviderOf(Binding& binding);
    void* ObjectOf(Provider& provider);
    template <class T>
    std::vector<T*> LocalList();

    Container* m_parent;
    State m_state = State::Installing;
    std::vector<Binding> m_bindings;
    std::unordered_map<std::type_index, std::vector<std::size_t>> m_byContract;
    std::vector<std::unique_ptr<Provider>> m_providers;
    std::unordered_map<std::type_index, Provider*> m_singles; // by concrete type
    std::vector<Provider*> m_created;                          // in creation order
    std::vector<const Provider*> m_making;                      // the objects being made, innermost last
    std::vector<std::pair<const std::type_info*, std::function<void(Container&)>>> m_injections;
    std::vector<ITickable*> m_tickables;
    std::vector<IFixedTickable*> m_fixedTickables;
    std::vector<ILateTickable*> m_lateTickables;
};
} // namespace Engine

#include "Platform/Engine/Injection/ConcreteBinder.h"
#include "Platform/Engine/Injection/ContractBinder.h"
#include "Platform/Engine/Injection/PoolBinder.h"

namespace Engine
{
template <class T, bool kSelf, class... TInterfaces>
ConcreteBinder<T> Container::BindContracts()
{
    const std::size_t first = m_bindings.size();
    auto add = [this]<class TContract>() {
        const std::size_t index = AddBinding(typeid(TContract));
        Target<TContract, T>(index);
    };
    if constexpr (kSelf)
        add.template operator()<T>();
    if constexpr (std::is_base_of_v<IInitializable, T>)
        add.template operator()<IInitializable>();
    if constexpr (std::is_base_of_v<ITickable, T>)
        add.template operator()<ITickable>();
    if constexpr (std::is_base_of_v<IFixedTickable, T>)
        add.template operator()<IFixedTickable>();
    if constexpr (std::is_base_of_v<ILateTickable, T>)
        add.template operator()<ILateTickable>();
    if constexpr (std::is_base_of_v<IDisposable, T>)
        add.template operator()<IDisposable>();
    (add.template operator()<TInterfaces>(), ...);
    if (m_bindings.size() == first)
        throw ResolveException(TypeName<T>() + " has no interface to bind");
    return ConcreteBinder<T>(*this, first, m_bindings.size() - first);
}
} // namespace Engine
