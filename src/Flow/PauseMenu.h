#pragma once
#include "Flow/PopupBase.h"
#include "Gameplay/Core/GameplayTypes.h"

namespace Engine
{
class Button;
class SceneManager;
} // namespace Engine

namespace Zarnith
{
class GameController;
class GameplayController;
class GameplayState;
class InfoScreen;

// The dialog of a paused run: Resume, Restart, Settings and Quit to menu. It is up exactly while
// the run is paused, however the pause came; the back key closes it and resumes.
class PauseMenu final : public Moltrask::PopupBase
{
public:
    static constexpr const char* kSettingsScene = "Settings";

    void SetParts(Engine::Button& resume, Engine::Button& restart, Engine::Button& settings, Engine::Button& quit);
    void Initialize(GameplayState& state, InfoScreen& infoScreen, GameplayController& gameplayController,
                    GameController& gameController, Engine::SceneManager& scenes);

    const char* Name() const override { return "PauseMenu"; }

    void Resume();
    Engine::Task<> Restart();
    // Opens the settings screen over the paused run, where the game has one.
    void OpenSettings();
    Engine::Task<> QuitToMenu();

protected:
    void OnDestroy() override;

private:
    void OnPhaseChanged(GameplayPhase phase);
    void OnCountInChanged(bool counting);

    GameplayState* m_state = nullptr;
    InfoScreen* m_infoScreen = nullptr;
    GameplayController* m_gameplayController = nullptr;
    GameController* m_gameController = nullptr;
    Engine::SceneManager* m_scenes = nullptr;
    bool m_leaving = false;
};
} // namespace Zarnith
