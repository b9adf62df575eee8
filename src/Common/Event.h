#pragma once
#include "Platform/Engine/Event.h"

namespace Moltrask
{
// The game's notifications: multicast, raised in subscription order over a snapshot.
template <class... Args>
using Event = Engine::Event<Args...>;
using EventToken = Engine::EventToken;
} // namespace Moltrask
