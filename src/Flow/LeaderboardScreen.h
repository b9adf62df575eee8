#pragma once
#include <string>
#include <vector>

#include "Flow/PopupBase.h"
#include "Platform/Engine/Math.h"
#include "Platform/GameServices/LeaderboardEntry.h"

namespace Engine
{
class RectTransform;
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
class IGameServices;

// The game services' leaderboard screen: a scrolling table of rank, name, score and date with the
// player's own row highlighted, closed by Back. Only the rows in view have objects: a handful of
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
    };
    struct Colors
    {
        Engine::Color even;
        Engine::Color odd;
        Engine::Color own;
    };

    const char* Name() const override { return "LeaderboardScreen"; }

    // The table's content (moved by the scroll view) and its row slots, enough to fill the view
    // and one more.
    void SetTable(Engine::RectTransform& content, std::vector<RowSlot> slots, Engine::Text& status, const Colors& colors);
    // Opens on every request of the services until this is gone.
    void Initialize(IGameServices& services);

    // Loads the board's rows and shows them.
    void Open(const std::string& leaderboardId);
    // Shows these rows (best first) from the top.
    void SetRows(std::vector<LeaderboardEntry> rows);
    const std::vector<LeaderboardEntry>& Rows() const { return m_rows; }
    // The first row in view.
    int FirstShownRow() const { return m_firstShown; }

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

    IGameServices* m_services = nullptr;
    Engine::RectTransform* m_content = nullptr;
    Engine::Text* m_status = nullptr;
    std::vector<RowSlot> m_slots;
    Colors m_colors;
    std::vector<LeaderboardEntry> m_rows;
    std::vector<RowTexts> m_texts;
    int m_firstShown = -1;
};
} // namespace Zarnith
