#pragma once
#include "Platform/Engine/Maybe.h"

namespace Moltrask
{
// Either a value or an error text; the engine's own, so that the platform layer can answer with it.
template <class T>
using Maybe = Engine::Maybe<T>;
} // namespace Moltrask
