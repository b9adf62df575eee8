#include "Flow/LeaderboardScreen.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/GameServices/IGameServices.h"
#include "Services/DateTimeHelper.h"

namespace Zarnith
{
void LeaderboardScreen::SetTable(Engine::RectTransform& content, std::vector<RowSlot> slots, Engine::Text& status,
                                 const Colors& colors)
{
    m_content = &content;
    m_slots = std::move(slots);
    m_status = &status;
    m_colors = colors;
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
    m_status->SetText("Loading...");
    SetRows({});
    Show();
    // The answer comes on a later frame; none comes once this screen is gone.
    m_services->LoadScores(leaderboardId, kMaxRows, [alive = GetLifetime().Token(), this](const auto& answer) {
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
    m_texts.clear();
    m_texts.reserve(m_rows.size());
    for (const LeaderboardEntry& row : m_rows)
        m_texts.push_back({std::to_string(row.rank), std::to_string(row.score), DateTimeHelper::ToIsoDate(row.achievedAt)});
    m_content->SetSizeDelta({m_content->SizeDelta().x, kRowHeight * static_cast<float>(m_rows.size())});
    m_content->SetAnchoredPosition({m_content->AnchoredPosition().x, 0.0f});
    m_firstShown = -1;
    Fill(0);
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
        slot.rect->SetAnchoredPosition({0.0f, -kRowHeight * static_cast<float>(row)});
        slot.background->SetColor(entry.isLocalPlayer ? m_colors.own : (row % 2 == 0 ? m_colors.even : m_colors.odd));
        slot.rank->SetText(texts.rank);
        slot.name->SetText(entry.playerName);
        slot.score->SetText(texts.score);
        slot.date->SetText(texts.date);
    }
}
} // namespace Zarnith
