#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Event.h"

namespace Engine
{
class GamepadConnections;
class Window;
} // namespace Engine

namespace Zarnith
{
class GameplayState;
class InfoScreen;

// Pauses a run in play (or stops its count-in) when the window loses the desktop's focus or a pad
// goes away, through the same entry point as the back key. A run paused by the focus counts back
// in by itself when the focus returns; one paused by the pad waits for the player.
class InterruptionPause final : public Engine::Component
{
public:
    void Initialize(GameplayState& state, InfoScreen& infoScreen);

protected:
    void OnDestroy() override;

private:
    // Answers whether the run was interrupted.
    bool Interrupt();
    void OnFocusChanged(bool focused);
    void OnPadDisconnected();

    GameplayState* m_state = nullptr;
    InfoScreen* m_infoScreen = nullptr;
    Engine::Window* m_window = nullptr;
    Engine::GamepadConnections* m_pads = nullptr;
    Engine::EventToken m_focusToken;
    Engine::EventToken m_padToken;
    bool m_resumeOnFocus = false;
};
} // namespace Zarnith
