#pragma once
#include <vector>

#include "Gameplay/Core/IRestartable.h"

namespace Zarnith
{
// Restarts the whole play field in a fixed order; the first restart happens on construction.
class GameplayRestarter
{
public:
    explicit GameplayRestarter(std::vector<IRestartable*> restartables);
    void RestartGameplay();

private:
    std::vector<IRestartable*> m_restartables;
};
} // namespace Zarnith
