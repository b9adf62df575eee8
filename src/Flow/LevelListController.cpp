/*
 * Lists players' levels six to a page, from the local library or from the server, and starts the
 * one pressed. Load fills m_entries and Refresh draws them; the library's list is held whole and
 * paged in memory, while the server is asked for each page. During a request m_busy holds back
 * presses, paging and sorting, and the callback clears it. A shared level is downloaded and saved
 * before it plays.
 */
#include "Flow/LevelListController.h"

#include <fmt/format.h>

#include "Flow/OverlayScreen.h"
#include "Flow/PlayerLevelLauncher.h"
#include "Persistence/LevelLibrary.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
// Has to come before Start for the list to fill by itself, because Load returns at once without a
// library.
void LevelListController::Initialize(LevelLibrary& library, LevelSharing& sharing, PlayerLevelLauncher& launcher)
{
    m_library = &library;
    m_sharing = &sharing;
    m_launcher = &launcher;
}

void LevelListController::Start() { Load(); }

void LevelListController::Load()
{
    if (m_library == nullptr)
        return;
    if (m_source == Source::Mine)
    {
        m_entries.clear();
        for (const LevelLibrary::Entry& entry : m_library->List())
            m_entries.push_back(Entry{entry.id, entry.level.name,
                                      entry.level.author ? "by " + *entry.level.author : std::string("made here")});
        SetStatus(m_entries.empty() ? "No levels yet: make one (Create) or Browse" : "");
        return Refresh();
    }
    m_busy = true;
    SetStatus("Loading...");
    // Asks for one page by its offset: page 2 starts at row 12.
    m_sharing->List(m_top, m_page * kRows, kRows, [this, alive = GetLifetime().Token()](const LevelSharing::Rows& rows) {
        if (!alive.IsAlive())
            return;
        m_busy = false;
        m_entries.clear();
        if (rows.HasError())
            SetStatus(rows.Error());
        else
        {
            for (const LevelSharing::Row& row : rows.Value())
                m_entries.push_back(Entry{row.id, row.name,
                                          fmt::format("by {}  ·  {} plays  ·  best {}", row.author, row.plays,
                                                      row.best ? std::to_string(*row.best) : "-")});
            SetStatus(m_entries.empty() ? "Nothing shared here yet" : "");
        }
        Refresh();
    });
    // Shows the new page number at once; the rows keep the earlier entries until the answer
    // replaces them.
    Refresh();
}

void LevelListController::PressRow(int row)
{
    // The library's entries span all pages, so row 1 of page 2 is entry 13; the server's hold just
    // the page shown. A negative row is refused separately, since on a later page it would still
    // give a valid index.
    const std::size_t index = static_cast<std::size_t>(m_source == Source::Mine ? m_page * kRows + row : row);
    if (m_busy || row < 0 || index >= m_entries.size())
        return;
    const std::string id = m_entries[index].id;
    if (m_source == Source::Mine)
    {
        // The level is read anew at the press, so it may have become unreadable since it was
        // listed.
        if (const std::optional<LevelFile> level = m_library->Find(id))
            return Play(*level);
        return SetStatus("This level cannot be read any more");
    }
    m_busy = true;
    SetStatus("Downloading...");
    m_sharing->Download(id, [this, alive = GetLifetime().Token()](const LevelSharing::Downloaded& level) {
        if (!alive.IsAlive())
            return;
        m_busy = false;
        if (level.HasError())
            return SetStatus(level.Error());
        // A level that cannot be saved is not played; the status tells why.
        if (const Engine::WriteResult written = m_library->Save(level.Value()); !written)
            return SetStatus("The level cannot be kept: " + written.error);
        Play(level.Value());
    });
}

void LevelListController::Play(const LevelFile& level)
{
    if (m_views.overlay != nullptr)
        m_views.overlay->Close();
    // The mode is read here, so one switched during a download applies to the level that arrives.
    m_launcher->Play(level, m_mode);
}

void LevelListController::NextPage()
{
    // With 13 entries in the library, page 1 has a next one because 13 > 12. The server gives no
    // total, so a full page is taken to mean there may be more.
    const bool more = m_source == Source::Mine ? static_cast<int>(m_entries.size()) > (m_page + 1) * kRows
                                               : static_cast<int>(m_entries.size()) == kRows;
    if (m_busy || !more)
        return;
    ++m_page;
    m_source == Source::Mine ? Refresh() : Load();
}

void LevelListController::PreviousPage()
{
    if (m_busy || m_page == 0)
        return;
    --m_page;
    m_source == Source::Mine ? Refresh() : Load();
}

void LevelListController::ToggleMode()
{
    m_mode = m_mode == GameplayMode::Normal ? GameplayMode::Spiral : GameplayMode::Normal;
    Refresh();
}

void LevelListController::Sort(bool top)
{
    if (m_busy)
        return;
    m_top = top;
    // A place in one order means nothing in the other, so sorting starts again from the first
    // page.
    m_page = 0;
    Load();
}

void LevelListController::SetStatus(const std::string& text)
{
    if (m_views.status != nullptr)
        m_views.status->SetText(text);
}

void LevelListController::Refresh()
{
    const std::size_t first = m_source == Source::Mine ? static_cast<std::size_t>(m_page * kRows) : 0;
    for (std::size_t row = 0; row < kRows; ++row)
    {
        // Rows past the last entry are blanked, or they would keep the texts of the page before.
        const bool there = first + row < m_entries.size();
        if (m_views.names[row] != nullptr)
            m_views.names[row]->SetText(there ? m_entries[first + row].name : "");
        if (m_views.details[row] != nullptr)
            m_views.details[row]->SetText(there ? m_entries[first + row].detail : "");
    }
    if (m_views.mode != nullptr)
        m_views.mode->SetText(m_mode == GameplayMode::Spiral ? "Play: Spiral" : "Play: Normal");
    if (m_views.page != nullptr)
        m_views.page->SetText("Page " + std::to_string(m_page + 1));
}
} // namespace Zarnith
