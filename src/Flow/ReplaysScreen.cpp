/*
 * Lists the kept replays in pages and lets the player watch or delete the chosen one. Load copies
 * the library's catalogue into m_entries and drops the choice; Refresh then draws the current page
 * from that copy. The choice is an index into the whole list, not a row, so it survives turning
 * pages. Delete only asks, and ConfirmDelete removes the file and loads the list again. Initialize
 * has to come before Start, or the first load finds no library and shows nothing.
 */
#include "Flow/ReplaysScreen.h"

#include <algorithm>

#include <fmt/format.h>

#include "Flow/Popup.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Text.h"
#include "Replays/IReplayTheatre.h"

namespace Zarnith
{
namespace
{
// A reason of a damaged file can be long: a row shows its start.
constexpr std::size_t kLongestProblem = 28;
} // namespace

void ReplaysScreen::Initialize(ReplayLibrary& library, IReplayTheatre* theatre)
{
    m_library = &library;
    m_theatre = theatre;
}

void ReplaysScreen::Start()
{
    Load();
}

std::string ReplaysScreen::NameOf(const ReplayLibrary::Listed& listed)
{
    const char* kept = listed.recent ? "recent" : "best";
    // An entry without a replay did not read, so its file name is all there is to show.
    if (!listed.replay)
        return fmt::format("{}  \xC2\xB7  {}", listed.path.filename().string(), kept);
    const Replay& replay = *listed.replay;
    if (replay.mode == GameplayType::Survival)
        return fmt::format("Survival  \xC2\xB7  {}", kept);
    // Only ids above 0 are levels of the game: a player's level is played as level 0.
    const std::string level = replay.level && replay.level->id > 0 ? fmt::format("Level {}", replay.level->id)
                                                                   : std::string("A player's level");
    return fmt::format("{}  \xC2\xB7  {}  \xC2\xB7  {}", level, Replay::ToString(replay.gameplayMode), kept);
}

std::string ReplaysScreen::DetailOf(const ReplayLibrary::Listed& listed)
{
    if (!listed.replay)
    {
        std::string problem = listed.problem;
        if (problem.size() > kLongestProblem)
            problem = problem.substr(0, kLongestProblem) + "...";
        return "Cannot be read: " + problem;
    }
    // "2026-12-25T14:50:00Z" as "2026-12-25 14:50".
    std::string date = listed.replay->date.substr(0, 16);
    // A date of ten characters or fewer has no character at index 10 to look at.
    if (date.size() > 10 && date[10] == 'T')
        date[10] = ' ';
    return fmt::format("Score {}  \xC2\xB7  {}", listed.replay->claim.score, date);
}

void ReplaysScreen::Load()
{
    if (m_library == nullptr)
        return;
    m_entries = m_library->Catalogue();
    m_chosen.reset();
    // Deleting can empty the last page: with 7 entries on page index 1, one less leaves a single
    // page, and the index falls back to 0.
    m_page = std::min(m_page, PageCount() - 1);
    SetStatus(m_entries.empty() ? "No replays yet: every run played is kept here" : "");
    Refresh();
}

// Rounds up: 13 entries at 6 a page give (13 + 5) / 6 = 3 pages.
int ReplaysScreen::PageCount() const { return std::max(1, static_cast<int>((m_entries.size() + kRows - 1) / kRows)); }

const ReplayLibrary::Listed* ReplaysScreen::Chosen() const
{
    // The pointer leads into m_entries, so it holds only until the next Load.
    return m_chosen && *m_chosen < m_entries.size() ? &m_entries[*m_chosen] : nullptr;
}

void ReplaysScreen::PressRow(int row)
{
    const std::size_t index = static_cast<std::size_t>(m_page * kRows + row);
    // The row is checked as well as the index: row -1 on page index 1 would give 5, a real entry
    // of the page before.
    if (row < 0 || row >= kRows || index >= m_entries.size())
        return;
    m_chosen = index;
    SetStatus("");
    Refresh();
}

void ReplaysScreen::Watch()
{
    const ReplayLibrary::Listed* chosen = Chosen();
    if (chosen == nullptr)
        return SetStatus("Choose a replay first");
    if (!chosen->replay)
        return SetStatus("This replay cannot be played: " + chosen->problem);
    if (m_theatre == nullptr)
        return SetStatus("Replays cannot be watched here");
    // Read again at the press, since the file may have gone after the list was made.
    const std::optional<std::string> bytes = m_library->Read(chosen->path);
    if (!bytes)
        return SetStatus("This replay cannot be read any more");
    // Watch answers with a problem when it cannot play the replay, and with nothing when it can.
    if (const std::optional<std::string> problem =
            m_theatre->Watch(*bytes, IReplayTheatre::ChosenOn::Replays))
        return SetStatus(*problem);
    SetStatus("");
}

void ReplaysScreen::Delete()
{
    const ReplayLibrary::Listed* chosen = Chosen();
    if (chosen == nullptr)
        return SetStatus("Choose a replay first");
    // The choice stays in m_chosen while the question is open; ConfirmDelete looks it up again.
    if (m_views.deleteQuestion != nullptr)
        m_views.deleteQuestion->Show(kDeleteTitle, fmt::format("{}\n{}\nIt cannot be brought back.",
                                                               NameOf(*chosen), DetailOf(*chosen)));
}

void ReplaysScreen::ConfirmDelete()
{
    const ReplayLibrary::Listed* chosen = Chosen();
    if (chosen == nullptr)
        return;
    const bool removed = m_library->Remove(chosen->path);
    // Load replaces the entries, so the chosen pointer is dead from here on. It also writes the
    // status line, so the result of the deletion has to be set after it.
    Load();
    SetStatus(removed ? "Deleted" : "This replay could not be deleted");
}

void ReplaysScreen::NextPage()
{
    // On page index 1, 12 entries end exactly at (1 + 1) * 6, so there is no further page.
    if (static_cast<int>(m_entries.size()) <= (m_page + 1) * kRows)
        return;
    ++m_page;
    Refresh();
}

void ReplaysScreen::PreviousPage()
{
    if (m_page == 0)
        return;
    --m_page;
    Refresh();
}

void ReplaysScreen::SetStatus(const std::string& text)
{
    if (m_views.status != nullptr)
        m_views.status->SetText(text);
}

void ReplaysScreen::Refresh()
{
    const std::size_t first = static_cast<std::size_t>(m_page * kRows);
    for (std::size_t row = 0; row < kRows; ++row)
    {
        const bool there = first + row < m_entries.size();
        if (m_views.names[row] != nullptr)
            m_views.names[row]->SetText(there ? NameOf(m_entries[first + row]) : "");
        if (m_views.details[row] != nullptr)
            m_views.details[row]->SetText(there ? DetailOf(m_entries[first + row]) : "");
        // An empty choice equals no index, so without one no row is marked.
        if (m_views.marks[row] != nullptr)
            m_views.marks[row]->SetActive(there && m_chosen == first + row);
    }
    if (m_views.page != nullptr)
        m_views.page->SetText(fmt::format("Page {} of {}", m_page + 1, PageCount()));
}
} // namespace Zarnith
