#pragma once
#include "Flow/GameController.h"
#include "Platform/Engine/Component.h"

namespace Zarnith
{
// Opens the main menu once the "Game" scene runs.
class FirstSceneLoader final : public Engine::Component
{
public:
    void Initialize(GameController& gameController) { m_gameController = &gameController; }

protected:
    void Start() override;

private:
    GameController* m_gameController = nullptr;
};
} // namespace Zarnith
