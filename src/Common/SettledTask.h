#pragma once
#include "Platform/Engine/Tasks/Lifetime.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Moltrask
{
// Waits until an operation has finished, failed or been dropped, without sharing its fate: a
// failure is logged, and a dropped operation (its owner went away) ends the wait instead of
// dropping the waiter with it. An invalid operation counts as done. The wait is the owner's: it
// ends with it and lets the operation go then, not when the application ends.
Engine::Task<> Settled(Engine::LifetimeToken owner, Engine::Task<> operation);
} // namespace Moltrask
