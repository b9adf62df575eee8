/*
 * Builds the leaderboard dialog from code and hands its pieces to the LeaderboardScreen component.
 * The header and the row slots share one column table, so headings and values line up. The screen
 * gets a fixed set of hidden slots, the scrolling content and the status line in a single SetTable
 * call, after which the buttons are connected. The network and replay parts are not touched here:
 * the online installer supplies them later through the screen.
 */
#include "Scenes/Game/LeaderboardScreenLayout.h"

#include <cmath>
#include <string>

#include "Flow/LeaderboardScreen.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/Common/PopupLayout.h"
#include "Scenes/Common/ScreenLook.h"

namespace Zarnith
{
namespace
{
constexpr Engine::Vector2 kPanelSize{1000.0f, 1760.0f};
constexpr float kMargin = 60.0f;
constexpr float kHeaderTop = 230.0f; // below the title
constexpr float kHeaderHeight = 80.0f;
// Room under the table for the button row with one margin below it and one above.
constexpr float kTableBottom = 2 * kMargin + PopupLayout::kButtonHeight;
constexpr float kTextSize = 44.0f;

struct Column
{
    const char* header;
    float left;
    float width;
    Engine::TextAlignment alignment;
};
// Offsets count from the row's left edge and must fit the table width of 1000 - 2 * 60 = 880; the
// last column ends at 610 + 260 = 870. Name ends at 450, exactly where Score begins, and only
// Score's right alignment keeps the two apart. Build picks columns by index for the slots, so the
// order here matters.
constexpr Column kColumns[] = {{"Rank", 0, 110, Engine::TextAlignment::Right},
                               {"Name", 140, 310, Engine::TextAlignment::Left},
                               {"Score", 450, 140, Engine::TextAlignment::Right},
                               {"Date", 610, 260, Engine::TextAlignment::Right}};

Engine::Text& AddCell(Engine::Scene& scene, Engine::RectTransform& row, const Column& column, const Engine::Color& color)
{
    Engine::RectTransform& cell = Engine::UiFactory::CreateRect(scene, column.header, row);
    // Anchored to the row's left edge and stretched over its height, so the zero height means as
    // tall as the row, for header and slots alike.
    cell.Place({0, 0}, {0, 1}, {0, 0.5f}, {column.left, 0}, {column.width, 0});
    Engine::Text& text = ScreenLook::AddText(scene, cell, "Text", "", kTextSize, color);
    text.SetAlignment(column.alignment);
    text.SetWrap(false);
    return text;
}
} // namespace

LeaderboardScreen& LeaderboardScreenLayout::Build(Engine::Scene& scene)
{
    // Five above the common popup order, yet below the error and unlocked-skin dialogs, which use
    // +10.
    PopupLayout::Parts parts = PopupLayout::Build(scene, "LeaderboardScreen", kPanelSize, PopupLayout::kSortingOrder + 5);
    auto& screen = parts.root->AddComponent<LeaderboardScreen>();
    PopupLayout::Attach(screen, parts);
    parts.title->SetText("Leaderboard");
    const float tableWidth = kPanelSize.x - 2 * kMargin;

    Engine::RectTransform& header = Engine::UiFactory::CreateRect(scene, "Header", *parts.panel);
    header.Place({0, 1}, {0, 1}, {0, 1}, {kMargin, -kHeaderTop}, {tableWidth, kHeaderHeight});
    for (const Column& column : kColumns)
        AddCell(scene, header, column, ScreenLook::kDimText).SetText(column.header);

    Engine::UiImage& view = Engine::UiFactory::CreateImage(scene, "Table", *parts.panel, {}, ScreenLook::kBackground);
    // What is left between header and buttons: 1760 - 230 - 80 - 120 = 1330, less the height of a
    // button.
    const float viewHeight = kPanelSize.y - kHeaderTop - kHeaderHeight - kTableBottom;
    view.GetRectTransform().Place({0, 0}, {0, 0}, {0, 0}, {kMargin, kTableBottom}, {tableWidth, viewHeight});
    view.GetGameObject().AddComponent<Engine::RectMask>();
    Engine::RectTransform& content = Engine::UiFactory::CreateRect(scene, "Content", view.GetRectTransform());
    // Pinned to the top edge of the view with no height yet, as there are no rows.
    content.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    view.GetGameObject().AddComponent<Engine::ScrollRect>().SetContent(&content);

    std::vector<LeaderboardScreen::RowSlot> slots;
    // One slot more than fills the view, because a scrolled table can show a cut row at both ends.
    // A view 9.1 rows tall gets 10 + 1 = 11 slots.
    const int slotCount = static_cast<int>(std::ceil(viewHeight / LeaderboardScreen::kRowHeight)) + 1;
    for (int i = 0; i < slotCount; ++i)
    {
        LeaderboardScreen::RowSlot slot;
        slot.background = &Engine::UiFactory::CreateImage(scene, "Row", content, {}, ScreenLook::kPanel);
        slot.rect = &slot.background->GetRectTransform();
        // Six units shorter than the row pitch, which leaves a gap between neighbours.
        slot.rect->Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, LeaderboardScreen::kRowHeight - 6});
        slot.button = &slot.rect->GetGameObject().AddComponent<Engine::Button>();
        slot.rank = &AddCell(scene, *slot.rect, kColumns[0], ScreenLook::kDimText);
        slot.name = &AddCell(scene, *slot.rect, kColumns[1], ScreenLook::kText);
        slot.name->SetRichText(false); // a name is the player's text, never markup
        slot.score = &AddCell(scene, *slot.rect, kColumns[2], ScreenLook::kGold);
        slot.date = &AddCell(scene, *slot.rect, kColumns[3], ScreenLook::kDimText);
        slot.rect->GetGameObject().SetActive(false);
        slots.push_back(slot);
    }
    parts.message->SetText("");
    // "Loading...", an error or "No scores yet" shows over the empty table, not under it.
    parts.message->GetRectTransform().ParentRect()->SetAsLastSibling();
    screen.SetTable(content, std::move(slots), *parts.message,
                    {ScreenLook::kPanel, ScreenLook::kButton, ScreenLook::kAccent.WithAlpha(0.55f),
                     ScreenLook::kGold.WithAlpha(0.35f)});
    PopupLayout::AddButton(parts, "Back", "Back", false).OnClick.Add([&screen] { screen.Hide(); });
    screen.SetWatchButton(PopupLayout::AddButton(parts, "Watch", "Watch", true));
    screen.BackButtonPressed.Add([&screen] { screen.Hide(); });
    return screen;
}
} // namespace Zarnith
