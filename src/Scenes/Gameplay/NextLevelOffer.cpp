/*
 * Turns one button of the game-over row on or off each time a run ends and, on a click, goes on to
 * the following level. SetParts must come before Initialize, which judges the offer at once and so
 * already needs the button and the row. What to play is looked up at the click, not kept from the
 * end of the run.
 */
#include "Scenes/Gameplay/NextLevelOffer.h"

#include <algorithm>

#include "Flow/GameController.h"
#include "Flow/GameOverPopup.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Levels/Level.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"

namespace Zarnith
{
void NextLevelOffer::SetParts(PopupLayout::Parts row, Engine::Button& next)
{
    m_row = std::move(row);
    m_allButtons = m_row.buttons;
    m_next = &next;
    m_next->OnClick.Add([this] { PlayNext(); });
}

void NextLevelOffer::Initialize(GameplayState& state, GameController& gameController, const std::vector<Level>& levels,
                                GameOverPopup& popup)
{
    m_state = &state;
    m_gameController = &gameController;
    m_levels = &levels;
    m_popup = &popup;
    m_state->GameIsOver.Add(this, &NextLevelOffer::OnGameIsOver);
    OnGameIsOver();
}

void NextLevelOffer::OnDestroy()
{
    if (m_state != nullptr)
        m_state->GameIsOver.RemoveAll(this);
}

// The match is by address, so the current level must be an element of this very list; an equal
// copy is not found. With three levels, index 1 leads to index 2, and index 2 to none.
const Level* NextLevelOffer::NextLevel() const
{
    const Level* current = m_gameController->CurrentLevel();
    if (current == nullptr)
        return nullptr;
    // The game's own list: a level from elsewhere (a file, a scenario) is in none.
    const auto it =
        std::find_if(m_levels->begin(), m_levels->end(), [current](const Level& level) { return &level == current; });
    if (it == m_levels->end() || std::next(it) == m_levels->end())
        return nullptr;
    return &*std::next(it);
}

void NextLevelOffer::OnGameIsOver()
{
    const bool offered = m_state->Result() == GameplayResult::LevelCompleted;
    m_next->GetGameObject().SetActive(offered);
    // The row is spread again over the buttons it shows, so two stay centred.
    m_row.buttons.clear();
    // Filtered from the full set, since an earlier pass may have dropped a button that shows again
    // now.
    for (Engine::Button* button : m_allButtons)
        if (button->GetGameObject().ActiveSelf())
            m_row.buttons.push_back(button);
    PopupLayout::SpreadButtons(m_row);
}

void NextLevelOffer::PlayNext()
{
    (void)m_popup->Leave([this] {
        if (const Level* next = NextLevel())
            m_gameController->PlayLevel(*next);
        else
            m_gameController->LevelSelection();
    });
}
} // namespace Zarnith
