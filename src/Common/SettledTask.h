#pragma once
#include "Platform/Engine/Tasks/Task.h"

namespace Moltrask
{
// Waits until an operation has finished, failed or been dropped, without sharing its fate: a
// failure is logged, and a dropped operation (its owner went away) ends the wait instead of
// dropping the waiter with it. An invalid operation counts as done.
Engine::Task<> Settled(Engine::Task<> operation);
} // namespace Moltrask
