#pragma once
#include <functional>
#include <memory>

#include "Common/BackButtonUtility.h"
#include "Common/Event.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class Sprite;
class Text;
class UiImage;
} // namespace Engine

namespace Moltrask
{
class ToggleWithOverlay;
} // namespace Moltrask

namespace Zarnith
{
class GameController;
class Popup;
class SaveController;

// The main menu: its buttons lead to survival, the level selection, the skins, the credits and
// the leaderboards, and switch the sound on and off; the back key leaves the game.
class MainMenuController final : public Engine::Component
{
public:
    static constexpr const char* kBestScoreFormat = "Best Score: {0}";
    static constexpr const char* kQuitTitle = "Quit Zarnith?";
    static constexpr const char* kQuitMessage = "Your progress is kept.";

    struct Widgets
    {
        Engine::Text* bestScore = nullptr;
        Engine::UiImage* audioIcon = nullptr;
        std::shared_ptr<const Engine::Sprite> audioOn;
        std::shared_ptr<const Engine::Sprite> audioOff;
        Moltrask::ToggleWithOverlay* audioToggle = nullptr; // its overlay marks the sound as off
        Popup* popup = nullptr; // the leaderboards' loading message and errors
        Popup* quitQuestion = nullptr; // the back key's question; without it the key quits at once
    };

    void SetWidgets(Widgets widgets) { m_widgets = std::move(widgets); }
    void Initialize(GameController& gameController, SaveController& saveController);
    // Opens the leaderboards and cancels their request; a build without them leaves it unset.
    void SetLeaderboards(std::function<void()> show, std::function<void()> cancel);

    void Survival();
    void Credits();
    void SkinSelection();
    void LevelSelection();
    void Leaderboards();
    // Opens the settings over the menu.
    void Settings();
    void Create();
    void Replays();
    void CancelLeaderboardsRequest();
    void ToggleVolume();
    // The back key: asks before leaving the game.
    void AskToQuit();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateVolumeIcon();

    Widgets m_widgets;
    GameController* m_gameController = nullptr;
    SaveController* m_saveController = nullptr;
    std::function<void()> m_showLeaderboards;
    std::function<void()> m_cancelLeaderboards;
    Moltrask::BackButtonUtility::Token m_backHandler = 0;
    Moltrask::EventToken m_audioToggled;
};
} // namespace Zarnith
