/*
 * Routes the main menu's buttons to GameController or to overlay scenes, and keeps the sound icon
 * and best score on show. The leaderboards are reached only through two functions given to
 * SetLeaderboards, so the menu also works when they are unset. Start registers the back key
 * handler and the audio subscription, and OnDestroy undoes both after cancelling the leaderboards
 * request. Most widgets are optional and are checked for null before use.
 */
#include "Flow/MainMenuController.h"

#include "Common/ToggleWithOverlay.h"
#include "Flow/GameController.h"
#include "Flow/OverlayScreen.h"
#include "Flow/Popup.h"
#include "Persistence/Preferences.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Net/NetworkReachability.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Zarnith
{
void MainMenuController::Initialize(GameController& gameController, SaveController& saveController)
{
    m_gameController = &gameController;
    m_saveController = &saveController;
}

void MainMenuController::SetLeaderboards(std::function<void()> show, std::function<void()> cancel)
{
    m_showLeaderboards = std::move(show);
    m_cancelLeaderboards = std::move(cancel);
}

void MainMenuController::Start()
{
    m_backHandler = Moltrask::BackButtonUtility::PushHandler([this] { AskToQuit(); });
    m_audioToggled = Preferences::AudioToggled.Add(this, &MainMenuController::UpdateVolumeIcon);
    // The event only reports later changes, so the icon needs this first update.
    UpdateVolumeIcon();
    if (m_widgets.bestScore != nullptr && m_saveController != nullptr)
        m_widgets.bestScore->SetText(Engine::Debug::Format(kBestScoreFormat, m_saveController->State().BestScore()));
}

void MainMenuController::OnDestroy()
{
    CancelLeaderboardsRequest();
    Moltrask::BackButtonUtility::RemoveHandler(m_backHandler);
    Preferences::AudioToggled.Remove(m_audioToggled);
}

void MainMenuController::Survival() { m_gameController->PlaySurvival(); }
void MainMenuController::Credits() { m_gameController->Credits(); }
void MainMenuController::Settings() { OverlayScreen::Open(OverlayScreen::kSettingsScene); }
void MainMenuController::Create() { OverlayScreen::Open(OverlayScreen::kLevelEditorScene); }
void MainMenuController::Replays() { OverlayScreen::Open(OverlayScreen::kReplaysScene); }
void MainMenuController::SkinSelection() { m_gameController->SkinSelection(); }
void MainMenuController::LevelSelection() { m_gameController->LevelSelection(); }

void MainMenuController::Leaderboards()
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!m_showLeaderboards)
    {
        Engine::Debug::Log("This build has no leaderboards");
        return;
    }
    // Offline no request goes out: the connection error comes at once, with no "Loading..." first.
    if (m_widgets.popup != nullptr && Moltrask::Net::NetworkReachability::IsInternetReachable())
        m_widgets.popup->Show("Loading...", "Requesting leaderboards to the server");
    // Called after the loading message is up, so an answer arriving during the call can still hide
    // or replace it.
    m_showLeaderboards();
}

void MainMenuController::CancelLeaderboardsRequest()
{
    if (m_cancelLeaderboards)
        m_cancelLeaderboards();
}

void MainMenuController::AskToQuit()
{
    // With no question to show, the game goes to the background; a question already visible is
    // left as it is.
    if (m_widgets.quitQuestion == nullptr)
        Moltrask::BackButtonUtility::MoveToBackground();
    else if (!m_widgets.quitQuestion->IsVisible())
        m_widgets.quitQuestion->Show(kQuitTitle, kQuitMessage);
}

// The icon is not touched here: it follows through the AudioToggled subscription made in Start.
void MainMenuController::ToggleVolume() { Preferences::SetAudio(!Preferences::Audio()); }

void MainMenuController::UpdateVolumeIcon()
{
    if (m_widgets.audioIcon != nullptr)
        m_widgets.audioIcon->SetSprite(Preferences::Audio() ? m_widgets.audioOn : m_widgets.audioOff);
    // Inverted on purpose: the toggle is active while the audio is off.
    if (m_widgets.audioToggle != nullptr)
        m_widgets.audioToggle->SetIsActive(!Preferences::Audio());
}
} // namespace Zarnith
