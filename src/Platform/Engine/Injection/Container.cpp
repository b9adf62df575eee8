/*
 * Records which class serves each contract, then makes and keeps the objects on demand. A lookup
 * picks a binding by contract and consumer, follows it to a provider, and runs the provider's
 * factory if there is no object yet; the stack of objects being made tells nested lookups who is
 * asking and exposes cycles. Binding is possible only until Build, which makes the eager objects,
 * runs the injections and collects the lists that the tick methods walk. Dispose ends all use and
 * takes the objects down in reverse.
 */
#include "Platform/Engine/Injection/Container.h"

#include <algorithm>
#include <exception>

#include "Platform/Engine/Debug.h"

namespace Engine
{
namespace
{
// Keeps one failing callee from stopping the others in a loop. Only std::exception and its
// descendants are logged; anything else thrown passes through.
template <class F>
void Guarded(F&& call)
{
    try
    {
        call();
    }
    catch (const std::exception& exception)
    {
        Debug::LogException(exception);
    }
}
} // namespace

// Destroying the members alone would neither call the disposables nor release the objects in
// reverse order of creation.
Container::~Container() { Dispose(); }

void Container::SetParent(Container* parent)
{
    // A bound instance counts as created at once, so the parent must be set before any instance is
    // bound.
    if (m_state != State::Installing || !m_created.empty())
        throw ResolveException("The parent of a container can only change before it is used");
    // The walk starts at the new parent itself, so a container is also refused as its own parent.
    // A null parent skips the loop.
    for (Container* ancestor = parent; ancestor; ancestor = ancestor->m_parent)
        if (ancestor == this)
            throw ResolveException("A container cannot be its own ancestor");
    m_parent = parent;
}

void Container::QueueInjection(const std::type_info* consumer, std::function<void(Container&)> inject)
{
    // Build walks this list while running callbacks, so it must not grow by then.
    if (m_state != State::Installing)
        throw ResolveException("Injections must be queued before the container is built");
    m_injections.emplace_back(consumer, std::move(inject));
}

// Resolving is already possible during installation, so the state alone does not show that no
// object is being made.
void Container::RequireInstalling(const std::type_info& type) const
{
    if (m_state != State::Installing)
        throw ResolveException("Cannot bind " + TypeName(type) + " after the container is built");
    // Bindings are walked while objects are made.
    if (!m_making.empty())
        throw ResolveException("Cannot bind " + TypeName(type) + " while an object is being made");
}

std::size_t Container::AddBinding(const std::type_info& contract)
{
    RequireInstalling(contract);
    const std::size_t index = m_bindings.size();
    m_bindings.push_back(Binding{&contract});
    // Indices stay valid when the vector of bindings reallocates; pointers would not. Each list is
    // in binding order.
    m_byContract[std::type_index(contract)].push_back(index);
    return index;
}

void Container::Retarget(std::size_t index, const std::type_info& concrete, Cast cast, DefaultFactory defaultFactory)
{
    Binding& binding = m_bindings[index];
    binding.concrete = &concrete;
    binding.cast = cast;
    binding.defaultFactory = defaultFactory;
    // The old provider belongs to the previous class. Null makes the next use look up the single
    // of the new one.
    binding.provider = nullptr;
}

// The range must not be empty and its first binding must already have a concrete class, since the
// result is dereferenced.
const std::type_info& Container::ConcreteOf(std::size_t first, std::size_t count) const
{
    const std::type_info* concrete = m_bindings[first].concrete;
    for (std::size_t i = first; i < first + count; ++i)
        if (m_bindings[i].concrete != concrete)
            throw ResolveException("A binding statement must name one concrete class");
    return *concrete;
}

void Container::SetFactory(std::size_t first, std::size_t count, Factory factory)
{
    const std::type_info& concrete = ConcreteOf(first, count);
    RequireInstalling(concrete);
    Provider*& single = m_singles[std::type_index(concrete)];
    // Refused once the class has its own source or its object exists. A default provider that has
    // made nothing yet is reused, so bindings already pointing to it get the new factory too.
    if (single && (single->explicitSource || single->object))
        throw ResolveException(TypeName(concrete) + " is already bound as a single with its own source");
    if (!single)
    {
        m_providers.push_back(std::make_unique<Provider>(&concrete));
        // The map and the bindings hold plain pointers; the provider is allocated on its own so
        // that its address survives growth of the owning vector.
        single = m_providers.back().get();
    }
    single->factory = std::move(factory);
    single->explicitSource = true;
    for (std::size_t i = first; i < first + count; ++i)
        m_bindings[i].provider = single;
}

void Container::SetInstance(std::size_t first, std::size_t count, void* object, std::shared_ptr<void> owned)
{
    const std::type_info& concrete = ConcreteOf(first, count);
    RequireInstalling(concrete);
    // Each instance gets its own provider, so several objects of one class can be bound side by
    // side.
    m_providers.push_back(std::make_unique<Provider>(&concrete));
    Provider& provider = *m_providers.back();
    provider.object = object;
    provider.owned = std::move(owned);
    provider.explicitSource = true;
    m_created.push_back(&provider);
    // Later bindings to the same class (To<T>() with no source) share the first instance.
    m_singles.try_emplace(std::type_index(concrete), &provider);
    for (std::size_t i = first; i < first + count; ++i)
        m_bindings[i].provider = &provider;
}

void Container::SetConsumer(std::size_t first, std::size_t count, const std::type_info& consumer)
{
    for (std::size_t i = first; i < first + count; ++i)
    {
        Binding& binding = m_bindings[i];
        binding.consumer = &consumer;
        // What only one consumer may see must not be shared through the class either.
        if (binding.provider && binding.concrete)
        {
            // Only a binding that already has its provider gets here, so the instance must be
            // given before the consumer. Erasing the entry lets a later binding of the class find
            // or set a single of its own.
            auto single = m_singles.find(std::type_index(*binding.concrete));
            if (single != m_singles.end() && single->second == binding.provider && !binding.provider->factory)
                m_singles.erase(single);
        }
    }
}

void Container::SetEager(std::size_t first, std::size_t count)
{
    for (std::size_t i = first; i < first + count; ++i)
        m_bindings[i].eager = true;
}

// The innermost object is the one asking: if A needs B and B needs C, C is looked up for B. Null
// means that only unrestricted bindings are visible.
const std::type_info* Container::CurrentConsumer() const
{
    return m_making.empty() ? nullptr : m_making.back()->concrete;
}

Container::Binding* Container::FindBinding(const std::type_info& contract, const std::type_info* consumer)
{
    const auto found = m_byContract.find(std::type_index(contract));
    if (found == m_byContract.end())
        return nullptr;
    // A binding for this consumer beats a general one; two of the same kind are a mistake.
    Binding* best = nullptr;
    int bestRank = 0;
    int ties = 0;
    for (std::size_t index : found->second)
    {
        Binding& binding = m_bindings[index];
        // 0 is a binding restricted to another consumer and is skipped, 1 is unrestricted, 2 is
        // restricted to this consumer.
        int rank = 0;
        if (!binding.consumer)
            rank = 1;
        else if (consumer && *binding.consumer == *consumer)
            rank = 2;
        if (rank == 0)
            continue;
        // A better rank restarts the count of ties. Two general bindings and one for this consumer
        // end with ties at 1 and resolve; without that consumer the two general ones give 2 and
        // throw.
        if (rank > bestRank)
        {
            best = &binding;
            bestRank = rank;
            ties = 1;
        }
        else if (rank == bestRank)
            ++ties;
    }
    if (ties > 1)
        throw ResolveException("Found " + std::to_string(ties) + " bindings for " + TypeName(contract) +
                               " where one was expected; use ResolveAll");
    return best;
}

void* Container::ResolveRaw(const std::type_info& contract, const std::type_info* consumer, bool required)
{
    if (m_state == State::Disposed)
        throw ResolveException("Cannot resolve " + TypeName(contract) + " from a disposed container");
    if (Binding* binding = FindBinding(contract, consumer))
        return Instantiate(*binding);
    // Reached only when no binding here is visible to the consumer, so a local one hides the
    // parent's. The consumer goes along, so restrictions in the parent are checked against the
    // same class.
    if (m_parent)
        return m_parent->ResolveRaw(contract, consumer, required);
    if (!required)
        return nullptr;
    std::string message = "Unable to resolve " + TypeName(contract);
    if (consumer)
        message += " while making " + TypeName(*consumer);
    throw ResolveException(message + ": nothing is bound to it");
}

void Container::CollectAll(const std::type_info& contract, const std::type_info* consumer, bool withParents,
                           std::vector<void*>& out)
{
    if (const auto found = m_byContract.find(std::type_index(contract)); found != m_byContract.end())
    {
        for (std::size_t index : found->second)
        {
            Binding& binding = m_bindings[index];
            // Unlike a single lookup, general and restricted bindings both count here, and each
            // object is made as it is reached.
            if (!binding.consumer || (consumer && *binding.consumer == *consumer))
                out.push_back(Instantiate(binding));
        }
    }
    if (withParents && m_parent)
        m_parent->CollectAll(contract, consumer, true, out);
}

Container::Provider& Container::ProviderOf(Binding& binding)
{
    if (binding.provider)
        return *binding.provider;
    if (!binding.concrete)
        throw ResolveException("Nothing serves " + TypeName(*binding.contract) + ": bind it To<T>(), FromInstance or FromFactory");
    // Bindings of different contracts to one class meet in this slot and so share one object. The
    // first to arrive creates the provider with the default constructor call.
    Provider*& single = m_singles[std::type_index(*binding.concrete)];
    if (!single)
    {
        m_providers.push_back(std::make_unique<Provider>(binding.concrete, binding.defaultFactory));
        single = m_providers.back().get();
    }
    binding.provider = single;
    return *single;
}

void* Container::ObjectOf(Provider& provider)
{
    if (provider.object)
        return provider.object;
    // Still set when the factory of this provider leads back to it. If A needs B and B needs A,
    // the stack holds A and B, and the message reads "A -> B -> A".
    if (provider.creating)
    {
        std::string cycle;
        for (const Provider* making : m_making)
            cycle += TypeName(*making->concrete) + " -> ";
        throw ResolveException("Circular dependency: " + cycle + TypeName(*provider.concrete));
    }
    provider.creating = true;
    m_making.push_back(&provider);
    // Runs on a throw as well, so a failed factory leaves no stale entry and a later lookup can
    // try again.
    struct Unwind
    {
        Container& container;
        Provider& provider;
        ~Unwind()
        {
            provider.creating = false;
            container.m_making.pop_back();
        }
    } unwind{*this, provider};
    // Dependencies are looked up in the container that holds the binding, so an object made by a
    // parent does not see the bindings of a child.
    std::shared_ptr<void> made = provider.factory(*this);
    provider.owned = std::move(made);
    provider.object = provider.owned.get();
    // Added after the factory returns, so dependencies made along the way stand before the object
    // that needed them.
    m_created.push_back(&provider);
    return provider.object;
}

// The stored pointer is to the concrete class. The cast shifts it to the contract's base, which
// can lie at another address under multiple inheritance.
void* Container::Instantiate(Binding& binding) { return binding.cast(ObjectOf(ProviderOf(binding))); }

template <class T>
std::vector<T*> Container::LocalList()
{
    std::vector<void*> raw;
    // Collecting also makes objects that do not exist yet, so Build creates what is bound to these
    // lifecycle contracts even without NonLazy. The parent is left out and restricted bindings are
    // skipped.
    CollectAll(typeid(T), nullptr, false, raw);
    std::vector<T*> list;
    list.reserve(raw.size());
    for (void* object : raw)
        list.push_back(static_cast<T*>(object));
    return list;
}

void Container::Build()
{
    if (m_state != State::Installing)
        throw ResolveException("The container is already built");
    // Closes binding, so the loop below walks a fixed list. If anything below throws, the state
    // stays here and Build cannot be repeated.
    m_state = State::Building;
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
        if (m_bindings[i].eager)
            Instantiate(m_bindings[i]);
    for (auto& [consumer, inject] : m_injections)
    {
        if (!consumer)
        {
            inject(*this);
            continue;
        }
        // Stands for the consumer on the stack of objects being made, so lookups resolve as it.
        Provider stand(consumer);
        m_making.push_back(&stand);
        // Declared after the stand, so it is destroyed first and the stack never keeps a pointer
        // to a dead local.
        struct Pop
        {
            std::vector<const Provider*>& making;
            ~Pop() { making.pop_back(); }
        } pop{m_making};
        inject(*this);
    }
    m_injections.clear();
    m_tickables = LocalList<ITickable>();
    m_fixedTickables = LocalList<IFixedTickable>();
    m_lateTickables = LocalList<ILateTickable>();
    // Runs last, when injections are done and all tickables exist. Exceptions are not caught here
    // and leave Build.
    for (IInitializable* initializable : LocalList<IInitializable>())
        initializable->Initialize();
    m_state = State::Built;
}

// Runs in binding order. The list is empty before Build and after Dispose, so a call then does
// nothing.
void Container::Tick()
{
    for (ITickable* tickable : m_tickables)
        Guarded([tickable] { tickable->Tick(); });
}

void Container::FixedTick()
{
    for (IFixedTickable* tickable : m_fixedTickables)
        Guarded([tickable] { tickable->FixedTick(); });
}

void Container::LateTick()
{
    for (ILateTickable* tickable : m_lateTickables)
        Guarded([tickable] { tickable->LateTick(); });
}

void Container::Dispose()
{
    if (m_state == State::Disposed)
        return;
    // Set before any callback, so a nested Dispose returns at once and a lookup from a disposer
    // throws.
    m_state = State::Disposed;
    m_tickables.clear();
    m_fixedTickables.clear();
    m_lateTickables.clear();
    // Only what exists is disposed; teardown never makes new objects.
    std::vector<IDisposable*> disposed;
    if (const auto found = m_byContract.find(std::type_index(typeid(IDisposable))); found != m_byContract.end())
    {
        for (auto index = found->second.rbegin(); index != found->second.rend(); ++index)
        {
            Binding& binding = m_bindings[*index];
            Provider* provider = binding.provider;
            // The object may have been made through another contract of its class while this
            // binding was never resolved; the class's single then leads to it.
            if (!provider && binding.concrete)
                if (auto single = m_singles.find(std::type_index(*binding.concrete)); single != m_singles.end())
                    provider = single->second;
            if (!provider || !provider->object)
                continue;
            auto* disposable = static_cast<IDisposable*>(binding.cast(provider->object));
            // An object bound twice under IDisposable is disposed once, at its later binding.
            if (std::find(disposed.begin(), disposed.end(), disposable) != disposed.end())
                continue;
            disposed.push_back(disposable);
            Guarded([disposable] { disposable->Dispose(); });
        }
    }
    // Later objects may hold references to earlier ones.
    for (auto provider = m_created.rbegin(); provider != m_created.rend(); ++provider)
        Guarded([p = *provider] {
            // Drops only the container's share. For an instance kept by the caller this is empty,
            // and the object lives on.
            p->owned.reset();
            p->object = nullptr;
        });
    m_created.clear();
}
} // namespace Engine
