#pragma once
#include <optional>

#include "Persistence/ControlBindings.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"

namespace Zarnith
{
class GameOverPopup;
class GameplayController;
class GameplayState;

// A restart key of the player's controls (R and a pad's right stick pressed in, unless chosen
// otherwise) held for a fifth of a second starts a new run at once: in play, where the run ends as
// a loss, and from the game-over dialog. A shorter press does nothing, so a stray key never throws
// a run away. The restart comes at the very moment the hold completes, as an input does, so a
// replay of the run given up ends there too.
class RestartKey final : public Engine::Component, public Engine::IFrameListener
{
public:
    static constexpr double kHoldSeconds = 0.2;

    void Initialize(GameplayState& state, GameplayController& controller, GameOverPopup& gameOver);
    void OnFrameStage(Engine::FrameStage stage) override;

protected:
    void OnDestroy() override;

private:
    void OnKeyPressed(Engine::KeyCode key);
    void OnInputDue();
    void RestartNow();

    GameplayState* m_state = nullptr;
    GameplayController* m_controller = nullptr;
    GameOverPopup* m_gameOver = nullptr;
    ControlBindings m_controls = ControlBindings::Defaults();
    Engine::KeyCode m_key = Engine::KeyCode::None; // the one held
    std::optional<double> m_pressedAt; // unscaled seconds
    std::optional<double> m_completesAt;
};
} // namespace Zarnith
