/*
 * Binds the clocks, their registry and the name list, so that a stored index can be turned into a
 * name and the name into a clock. The registry and the list are reached through static pointers
 * set by their constructors, which is why both are built eagerly.
 */
#include "TimeManagement/TimeInstaller.h"

#include "Common/InvalidOperationException.h"
#include "Persistence/IStateManager.h"
#include "Platform/Engine/Injection/Container.h"
#include "TimeManagement/GameTime.h"
#include "TimeManagement/RealTime.h"
#include "TimeManagement/TimeNames.h"
#include "TimeManagement/Times.h"

namespace Moltrask::TimeManagement
{
void TimeInstaller::InstallBindings(Engine::Container& c)
{
    c.BindInterfacesAndSelfTo<RealTime, IObservableTimeDefinition, IObservableTime, ITime>();
    c.BindInterfacesAndSelfTo<GameTime, IBendableTimeDefinition, IObservableTimeDefinition, IBendableTime,
                              IObservableTime, ITime>();
    InstallStatic(c);
}

void TimeInstaller::InstallStatic(Engine::Container& c)
{
    // A clock must be bound as IObservableTimeDefinition to be collected here and found by name.
    c.Bind<Times>()
        .FromFactory([](Engine::Container& c) { return std::make_shared<Times>(c.ResolveAll<IObservableTimeDefinition>()); })
        .NonLazy();
    c.Bind<TimeNames>().FromFactory(&TimeInstaller::GetTimeNames).NonLazy();
}

std::shared_ptr<TimeNames> TimeInstaller::GetTimeNames(Engine::Container& c)
{
    return LoadTimeNames(c.Resolve<Persistence::IStateManager>(), kTimeNamesResource);
}

std::shared_ptr<TimeNames> TimeInstaller::LoadTimeNames(Persistence::IGameStateManager& stateManager,
                                                        const std::string& resourceName)
{
    std::optional<TimeNames> names = stateManager.LoadResource<TimeNames>(resourceName);
    if (!names)
        throw InvalidOperationException("TimeNames resource not found.");
    // The move makes the new object the current instance, so destroying the local one doesn't
    // clear it.
    return std::make_shared<TimeNames>(std::move(*names));
}
} // namespace Moltrask::TimeManagement
