/*
 * Runs the stored action, if there is one, before raising Executed, so listeners find its work
 * done.
 */
#include "Gameplay/Core/CallbackEvent.h"

namespace Zarnith
{
void CallbackEvent::Execute()
{
    if (m_action)
        m_action();
    OnExecuted();
}
} // namespace Zarnith
