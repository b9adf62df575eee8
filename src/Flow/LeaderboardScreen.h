#pragma once
#include <string>
#include <vector>

#include "Flow/PopupBase.h"
#include "Platform/Engine/Math.h"
#include "Platform/GameServices/LeaderboardEntry.h"

namespace Engine
{
class Button;
class RectTransform;
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
class ErrorsToShow;
class IGameServices;
class IReplayTheatre;
class LeaderboardReplays;

// The game services' leaderboard screen: a scrolling table of rank, name, score and date with the
// player's own row highlighted, closed by Back. A row is chosen by tapping it (the player's own
// row at first) and Watch plays its replay; a replay that cannot be had or played is an error. Only the rows in view have objects: a handful of
// row slots are moved and refilled as the table scrolls, so a long board opens quickly and a
// scrolling frame makes nothing new.
class LeaderboardScreen final : public Moltrask::PopupBase
{
public:
    static constexpr int kMaxRows = 10000;
    static constexpr float kRowHeight = 112.0f;

    struct RowSlot
    {
        Engine::RectTransform* rect = nullptr;
        Engine::UiImage* background = nullptr;
        Engine::Text* rank = nullptr;
        Engine::Text* name = nullptr;
        Engine::Text* score = nullptr;
        Engine::Text* date = nullptr;
        Engine::Button* button = nullptr; // chooses the row
    };
    struct Colors
    {
        Engine::Color even;
        Engine::Color odd;
        Engine::Color own;
        Engine::Color chosen;
    };
    static constexpr const char* kReplayErrorTitle = "Replay";
    static constexpr const char* kLoadingReplay = "Loading the replay...";

    const char* Name() const override { return "LeaderboardScreen"; }

    // The table's content (moved by the scroll view) and its row slots, enough to fill the view
    // and one more.
    void SetTable(Engine::RectTransform& content, std::vector<RowSlot> slots, Engine::Text& status, const Colors& colors);
    // Opens on every request of the services until this is gone.
    void Initialize(IGameServices& services);
    // Watch plays the chosen row's replay once watching is enabled; until then it cannot be pressed.
    void SetWatchButton(Engine::Button& watch);
    // The chosen row's replay comes from there and plays in the theatre; what goes wrong is an error.
    void EnableWatching(LeaderboardReplays& replays, IReplayTheatre& theatre, ErrorsToShow& errors);

    // Loads the board's rows and shows them.
    void Open(const std::string& leaderboardId);
    // Shows these rows (best first) from the top.
    void SetRows(std::vector<LeaderboardEntry> rows);
    const std::vector<LeaderboardEntry>& Rows() const { return m_rows; }
    // The first row in view.
    int FirstShownRow() const { return m_firstShown; }
    // The row Watch plays; -1 when there are no rows.
    int ChosenRow() const { return m_chosen; }
    void Choose(int row);
    // Plays the chosen row's replay once it has been loaded.
    void WatchChosen();

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct RowTexts
    {
        std::string rank;
        std::string score;
        std::string date;
    };

    void Fill(int firstRow);
    void Paint(const RowSlot& slot, int row) const;
    void RefreshWatch();
    void OnReplayLoaded(const std::string& replay);
    void ShowReplayError(const std::string& message);

    IGameServices* m_services = nullptr;
    Engine::RectTransform* m_content = nullptr;
    Engine::Text* m_status = nullptr;
    std::vector<RowSlot> m_slots;
    Colors m_colors;
    std::vector<LeaderboardEntry> m_rows;
    std::vector<RowTexts> m_texts;
    int m_firstShown = -1;
    int m_chosen = -1;
    std::string m_leaderboardId;
    Engine::Button* m_watch = nullptr;
    LeaderboardReplays* m_replays = nullptr;
    IReplayTheatre* m_theatre = nullptr;
    ErrorsToShow* m_errors = nullptr;
    bool m_loadingReplay = false;
};
} // namespace Zarnith
