/*
 * Turns each score change into a label taken from the pool, choosing its text and colour from the
 * sign of the change and the record flag. After Play the label is left to itself, so the only
 * state kept here is two flags.
 */
#include "Gameplay/Scoring/ComboViewSystem.h"

#include <charconv>

#include "Gameplay/Scoring/ScoreSystem.h"

namespace Zarnith
{
ComboViewSystem::ComboViewSystem(ScoreSystem& scoreSystem, ComboView::Pool& pool, const Settings& settings)
    : m_scoreSystem(scoreSystem), m_pool(pool), m_settings(settings)
{
    m_scoreSystem.ScoreChanged.Add(this, &ComboViewSystem::OnScoreChanged);
}

ComboViewSystem::~ComboViewSystem() { m_scoreSystem.ScoreChanged.Remove(this, &ComboViewSystem::OnScoreChanged); }

void ComboViewSystem::OnScoreChanged(int deltaScore, bool isHighscore)
{
    // Checked before Spawn, so a skipped change takes no label from the pool.
    if (deltaScore == 0 || (deltaScore < 0 && m_lossesShownElsewhere))
        return;
    ComboView& view = m_pool.Spawn(); // returns to the pool when its animation is complete

    // Formatted in place: no string is built while playing.
    char buffer[16] = {'+'};
    // Digits go in after the '+', which only a gain includes in its text; a loss brings its own
    // '-'. The longest int, "-2147483648", takes 11 of the 15 places left.
    const auto end = std::to_chars(buffer + 1, buffer + sizeof(buffer), deltaScore).ptr;
    std::string_view text(buffer + 1, static_cast<std::size_t>(end - buffer - 1));
    Engine::Color color = m_settings.NegativeColor;
    if (!m_newRecordShown && isHighscore)
    {
        text = "New\nRecord!";
        color = m_settings.RecordColor;
        m_newRecordShown = true;
    }
    else if (deltaScore > 0)
    {
        text = std::string_view(buffer, static_cast<std::size_t>(end - buffer));
        color = m_settings.PositiveColor;
    }
    view.Play(text, color);
}
} // namespace Zarnith
