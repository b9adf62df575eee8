/*
 * Shows a board of scores in a scrolling table that reuses a fixed set of row slots, and plays the
 * chosen row's replay. Open empties the table and asks the services for scores; the answer goes
 * through SetRows, which prepares the texts, picks a row and calls Fill. After that LateUpdate
 * watches the scroll offset and calls Fill when another row comes to the top. Fill and Choose both
 * colour rows through Paint. SetTable has to come before Open or SetRows, which use the content
 * and the status text unchecked.
 */
#include "Flow/LeaderboardScreen.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/GameServices/IGameServices.h"
#include "Replays/IReplayTheatre.h"
#include "Replays/LeaderboardReplays.h"
#include "Services/DateTimeHelper.h"
#include "Services/ErrorsToShow.h"

namespace Zarnith
{
void LeaderboardScreen::SetTable(Engine::RectTransform& content, std::vector<RowSlot> slots, Engine::Text& status,
                                 const Colors& colors)
{
    m_content = &content;
    m_slots = std::move(slots);
    m_status = &status;
    m_colors = colors;
    // Each handler keeps its slot's index, not a row, and adds the first shown row when pressed:
    // slot 2 with row 10 on top chooses row 12.
    for (int i = 0; i < static_cast<int>(m_slots.size()); ++i)
        if (m_slots[static_cast<std::size_t>(i)].button != nullptr)
            m_slots[static_cast<std::size_t>(i)].button->OnClick.Add([this, i] { Choose(m_firstShown + i); });
}

void LeaderboardScreen::SetWatchButton(Engine::Button& watch)
{
    m_watch = &watch;
    m_watch->OnClick.Add([this] { WatchChosen(); });
    RefreshWatch();
}

// May come before or after SetWatchButton, since both end in RefreshWatch, which does nothing
// until there is a button.
void LeaderboardScreen::EnableWatching(LeaderboardReplays& replays, IReplayTheatre& theatre, ErrorsToShow& errors)
{
    m_replays = &replays;
    m_theatre = &theatre;
    m_errors = &errors;
    RefreshWatch();
}

void LeaderboardScreen::Initialize(IGameServices& services)
{
    m_services = &services;
    m_services->LeaderboardScreenRequested.Add(this, &LeaderboardScreen::Open);
}

void LeaderboardScreen::OnDestroy()
{
    if (m_services != nullptr)
        m_services->LeaderboardScreenRequested.RemoveAll(this);
    PopupBase::OnDestroy();
}

void LeaderboardScreen::Open(const std::string& leaderboardId)
{
    if (m_services == nullptr)
        return;
    m_leaderboardId = leaderboardId;
    m_loadingReplay = false;
    m_status->SetText("Loading...");
    // Drops the previous board's rows, so nothing is chosen and Watch stays off until the answer
    // comes; after an error the table simply stays empty.
    SetRows({});
    Show();
    // The answer comes on a later frame; none comes once this screen is gone.
    m_services->LoadScores(leaderboardId, kMaxRows, [alive = GetLifetime().Token(), this](const auto& answer) {
        // The token is held by the callback itself, so it can be asked before any member is
        // touched.
        if (!alive.IsAlive())
            return;
        if (answer.HasError())
        {
            m_status->SetText(answer.Error());
            return;
        }
        SetRows(answer.Value());
        m_status->SetText(m_rows.empty() ? "No scores yet" : "");
    });
}

void LeaderboardScreen::SetRows(std::vector<LeaderboardEntry> rows)
{
    m_rows = std::move(rows);
    // The texts are made once here, so that Fill only hands them out while the table scrolls.
    m_texts.clear();
    m_texts.reserve(m_rows.size());
    for (const LeaderboardEntry& row : m_rows)
        m_texts.push_back({std::to_string(row.rank), std::to_string(row.score), DateTimeHelper::ToIsoDate(row.achievedAt)});
    m_content->SetSizeDelta({m_content->SizeDelta().x, kRowHeight * static_cast<float>(m_rows.size())});
    m_content->SetAnchoredPosition({m_content->AnchoredPosition().x, 0.0f});
    // Fill returns early when the first row is unchanged; -1 matches no row, so the new rows are
    // drawn even if the old table also stood at row 0.
    m_firstShown = -1;
    const auto own = std::find_if(m_rows.begin(), m_rows.end(), [](const LeaderboardEntry& row) { return row.isLocalPlayer; });
    // The player's own row if the board has one, else the best row, and -1 for an empty board.
    m_chosen = m_rows.empty() ? -1 : own != m_rows.end() ? static_cast<int>(own - m_rows.begin()) : 0;
    Fill(0);
    RefreshWatch();
}

void LeaderboardScreen::Choose(int row)
{
    // A press on the row already chosen changes nothing, and an index outside the rows is ignored.
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || row == m_chosen)
        return;
    m_chosen = row;
    // Only colours change, so the slots in view are repainted and their texts left alone; slots
    // past the last row are passed over.
    for (int i = 0; i < static_cast<int>(m_slots.size()); ++i)
        if (m_firstShown + i < static_cast<int>(m_rows.size()))
            Paint(m_slots[static_cast<std::size_t>(i)], m_firstShown + i);
    RefreshWatch();
}

void LeaderboardScreen::RefreshWatch()
{
    if (m_watch == nullptr)
        return;
    // The order of the tests matters: m_replays is set together with m_theatre, so it guards that
    // pointer too, and m_chosen is checked before it is used as an index.
    const bool watchable = m_replays != nullptr && m_chosen >= 0 && !m_loadingReplay && !m_theatre->Watching() &&
                           m_replays->Has(m_leaderboardId, m_rows[static_cast<std::size_t>(m_chosen)]);
    m_watch->SetInteractable(watchable);
}

void LeaderboardScreen::WatchChosen()
{
    if (m_replays == nullptr || m_chosen < 0 || m_loadingReplay)
        return;
    // Blocks a second load until this one is answered, and makes RefreshWatch turn the button off.
    m_loadingReplay = true;
    RefreshWatch();
    m_status->SetText(kLoadingReplay);
    // A replay fetched from the server comes on a later frame; none comes once this screen is gone.
    m_replays->Load(m_leaderboardId, m_rows[static_cast<std::size_t>(m_chosen)],
                    [alive = GetLifetime().Token(), this](const Moltrask::Maybe<std::string>& replay) {
                        if (!alive.IsAlive() || !m_loadingReplay)
                            return;
                        // Cleared before either outcome, so that the RefreshWatch in
                        // ShowReplayError can turn the button on again.
                        m_loadingReplay = false;
                        if (replay.HasError())
                            ShowReplayError(replay.Error());
                        else
                            OnReplayLoaded(replay.Value());
                    });
}

void LeaderboardScreen::OnReplayLoaded(const std::string& replay)
{
    // Watch gives back a problem or nothing; with a problem the table stays open, otherwise it
    // hides.
    if (const std::optional<std::string> problem = m_theatre->Watch(replay, IReplayTheatre::ChosenOn::Leaderboard))
        return ShowReplayError(*problem);
    m_status->SetText("");
    Hide();
}

void LeaderboardScreen::ShowReplayError(const std::string& message)
{
    m_status->SetText("");
    m_errors->Enqueue(GameError(kReplayErrorTitle, message));
    RefreshWatch();
}

void LeaderboardScreen::LateUpdate()
{
    if (m_content == nullptr || m_rows.empty())
        return;
    // The content moves up as the table scrolls down.
    const int first = static_cast<int>(std::floor(std::max(m_content->AnchoredPosition().y, 0.0f) / kRowHeight));
    if (first != m_firstShown)
        Fill(first);
}

void LeaderboardScreen::Fill(int firstRow)
{
    const int count = static_cast<int>(m_rows.size());
    const int slots = static_cast<int>(m_slots.size());
    // The last slot never goes past the last row: 100 rows in 12 slots stop at first row 88. With
    // fewer rows than slots the first row is always 0.
    firstRow = std::clamp(firstRow, 0, std::max(count - slots, 0));
    if (firstRow == m_firstShown)
        return;
    m_firstShown = firstRow;
    for (int i = 0; i < slots; ++i)
    {
        const RowSlot& slot = m_slots[static_cast<std::size_t>(i)];
        const int row = firstRow + i;
        const bool used = row < count;
        slot.rect->GetGameObject().SetActive(used);
        if (!used)
            continue;
        const LeaderboardEntry& entry = m_rows[static_cast<std::size_t>(row)];
        const RowTexts& texts = m_texts[static_cast<std::size_t>(row)];
        // Rows hang down from the content's top, so row 3 sits at -336 whichever slot shows it.
        slot.rect->SetAnchoredPosition({0.0f, -kRowHeight * static_cast<float>(row)});
        Paint(slot, row);
        slot.rank->SetText(texts.rank);
        slot.name->SetText(entry.playerName);
        slot.score->SetText(texts.score);
        slot.date->SetText(texts.date);
    }
}

void LeaderboardScreen::Paint(const RowSlot& slot, int row) const
{
    const LeaderboardEntry& entry = m_rows[static_cast<std::size_t>(row)];
    // The first match wins: chosen, then the player's own, then the stripes. Until watching is
    // enabled the chosen row gets no colour of its own.
    const Engine::Color& color = row == m_chosen && m_replays != nullptr ? m_colors.chosen
                                 : entry.isLocalPlayer                  ? m_colors.own
                                 : row % 2 == 0                         ? m_colors.even
                                                                        : m_colors.odd;
    slot.background->SetColor(color);
}
} // namespace Zarnith
