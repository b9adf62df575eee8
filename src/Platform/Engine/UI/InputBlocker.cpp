/*
 * While enabled, is registered as a pointer target and counted in s_activeCount.
 */
#include "Platform/Engine/UI/InputBlocker.h"

namespace Engine
{
void InputBlocker::OnEnable()
{
    Input::State().AddTarget(*this);
    ++s_activeCount;
}

void InputBlocker::OnDisable()
{
    Input::State().RemoveTarget(*this);
    --s_activeCount;
}
} // namespace Engine
