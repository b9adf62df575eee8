/*
 * Changes the login day count in the saved state from the keyboard, polled on each tick.
 */
#include "Services/FakeLoginController.h"

#include <algorithm>

#include "Persistence/SaveController.h"
#include "Platform/Engine/Input.h"

namespace Zarnith
{
void FakeLoginController::Tick()
{
    if (!Engine::Input::GetKey(Engine::KeyCode::LeftControl))
        return;
    State& state = m_saveController.State();
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Up))
        state.SetDaysLoggedIn(state.DaysLoggedIn() + 1);
    // Tested independently of Up: both in one tick turn 3 into 4 and back into 3.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Down))
        state.SetDaysLoggedIn(std::max(state.DaysLoggedIn() - 1, 0));
}
} // namespace Zarnith
