#pragma once
#include <functional>

#include "Common/Event.h"
#include "Flow/GameOverPhase.h"
#include "Flow/PopupBase.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Services/ICompulsoryAdSystem.h"

namespace Engine
{
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Zarnith
{
class GameplayController;
class GameplayState;
class IErrorsShower;
class IUnlockedSkinsShower;
class QueuedActions;

// The end of a run: the result's title, then what the run unlocked, the queued questions and the
// pending errors, then possibly the compulsory video, and at last the Restart and Exit buttons.
class GameOverPopup final : public Moltrask::PopupBase
{
public:
    // The parts the scene builds: the title and the object holding the two buttons.
    void SetParts(Engine::Text& title, Engine::GameObject& buttons, Engine::Button& restart, Engine::Button& exit);
    // The unlocked-skins and errors showers are optional: without them their steps are skipped.
    void Initialize(IUnlockedSkinsShower* rewardsHelper, IErrorsShower* errorsHelper, QueuedActions& queuedActions,
                    GameplayState& state, GameplayController& gameplayController,
                    ICompulsoryAdSystem& compulsoryAdSystem);

    const char* Name() const override { return "GameOverPopup"; }
    GameOverPhase Phase() const { return m_phase; }
    Moltrask::Event<> PhaseChanged;

    static const char* TitleOf(GameplayResult result);

    // The buttons; a press outside ShowButtons (a second one during the hide) does nothing.
    Engine::Task<> Restart();
    Engine::Task<> Exit();
    // Another way out of the run (the next level): hides as those do, then runs the action.
    Engine::Task<> Leave(std::function<void()> then);
    // Watch: the run plays again, and this dialog comes back after it.
    void SetWatch(Engine::Button& watch, std::function<void()> action);
    // The run is one watched again: the dialog comes back as it was, its buttons after the result,
    // without what the run unlocked, the questions or the video, which its end already had.
    void ShowAsRewatched() { m_rewatched = true; }
    // The restart key: a new run at once, without the hide first. Taken while the result shows,
    // before a due video has started (which then stays due for the next game over) and with the
    // buttons up; refused while what the run unlocked or a question is being shown.
    bool RestartAtOnce();

    // A run given up with the restart key ends without this dialog.
    Engine::Task<> ShowAsync() override;

protected:
    void BeforeShowing() override;
    void AfterShowing() override;
    void AfterHiding() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetPhase(GameOverPhase phase);
    void SetTitle();
    Engine::Task<> ShowRewardsAfterResult();
    Engine::Task<> ShowRewards();
    void AfterRewards();
    Engine::Task<> ShowAd();
    void OnAdFinished(ICompulsoryAdSystem::Result result);
    Engine::Task<> AfterAd();
    void ShowActions();

    Engine::Text* m_title = nullptr;
    Engine::GameObject* m_buttons = nullptr;
    IUnlockedSkinsShower* m_rewardsHelper = nullptr;
    IErrorsShower* m_errorsHelper = nullptr;
    QueuedActions* m_queuedActions = nullptr;
    GameplayState* m_state = nullptr;
    GameplayController* m_gameplayController = nullptr;
    ICompulsoryAdSystem* m_compulsoryAdSystem = nullptr;
    GameOverPhase m_phase = GameOverPhase::Hidden;
    // Counts the showings, so a wait of one that was cut short does not go on into the next.
    unsigned m_showing = 0;
    bool m_adRequested = false;
    bool m_rewatched = false;
};
} // namespace Zarnith
