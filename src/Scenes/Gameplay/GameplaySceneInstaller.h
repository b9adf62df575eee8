/*
 * Declares the installer that connects components already made for the gameplay scene with
 * services from the container. The caller fills a struct of raw pointers and hands it over at
 * construction; installing then binds some of them at once and queues the initialisation of the
 * rest. Nothing here deletes a component, so ownership stays outside.
 */
#pragma once
#include <vector>

#include "Platform/Engine/Injection/Installer.h"

namespace Engine
{
class Button;
}

namespace Zarnith
{
class AutoplayBot;
class ClickableArea;
class EyeSkinChanger;
class GameOverPopup;
class LoseScreen;
class PauseMenu;
class PhaseExecutor;
class RunSummary;
class BackKeyPause;
class RestartKey;
class MarginHistogram;
class PracticeEntryFlash;
class CountInView;
class InterruptionPause;
class ResumeCountIn;
class InfoScreen;
class InputSystem;
class PhaseDependent;
class RewardView;
class RunTitle;
class ScoreView;
class DeathHold;
class BonusLossMarks;
class NextLevelOffer;

// Hands the gameplay scene's own components their services once the container is built, and
// dresses enemies in the selected skins.
class GameplaySceneInstaller final : public Engine::IInstaller
{
public:
    // Only watch, interruptionPause and bot may stay null, as they alone are checked before use.
    // The other single pointers are dereferenced during installation and must be set.
    struct Components
    {
        ScoreView* scoreView = nullptr;
        RewardView* rewardView = nullptr;
        InputSystem* input = nullptr;
        ClickableArea* clickableArea = nullptr;
        // This list and the two after it may be empty, but a null entry is not allowed, because
        // the loops call Initialize on each entry unchecked.
        std::vector<EyeSkinChanger*> skinChangers;
        std::vector<PhaseDependent*> phaseDependents;
        std::vector<PhaseExecutor*> phaseExecutors;
        GameOverPopup* gameOverPopup = nullptr;
        RunSummary* runSummary = nullptr;
        LoseScreen* loseScreen = nullptr;
        PauseMenu* pauseMenu = nullptr;
        Engine::Button* musicToggle = nullptr;
        Engine::Button* watch = nullptr; // the game-over dialog's Watch
        InfoScreen* infoScreen = nullptr;
        BackKeyPause* backKeyPause = nullptr;
        RestartKey* restartKey = nullptr;
        MarginHistogram* marginHistogram = nullptr;
        PracticeEntryFlash* practiceFlash = nullptr;
        ResumeCountIn* countIn = nullptr;
        CountInView* countInView = nullptr;
        InterruptionPause* interruptionPause = nullptr; // none while a replay is watched
        RunTitle* title = nullptr;
        AutoplayBot* bot = nullptr; // only when the game plays itself
        DeathHold* deathHold = nullptr;
        BonusLossMarks* bonusLoss = nullptr;
        NextLevelOffer* nextLevel = nullptr;
    };

    explicit GameplaySceneInstaller(Components components) : m_components(std::move(components)) {}

    void InstallBindings(Engine::Container& container) override;

private:
    // Static because it runs inside the queued callback, which passes its own copy of the
    // components instead of reaching for m_components.
    static void BindWatch(Engine::Container& container, const Components& components);
    Components m_components;
};
} // namespace Zarnith
