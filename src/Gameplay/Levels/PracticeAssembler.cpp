#include "Gameplay/Levels/PracticeAssembler.h"

#include <algorithm>
#include <cmath>

namespace Zarnith
{
namespace
{
int BarAtOrBefore(double seconds, double secondsPerInterval, int moves)
{
    const int move = static_cast<int>(std::floor(seconds / secondsPerInterval + 1e-9));
    return std::clamp(move / PracticeAssembler::kMovesPerBar * PracticeAssembler::kMovesPerBar, 0, moves);
}

int BarAtOrAfter(double seconds, double secondsPerInterval, int moves)
{
    const int move = static_cast<int>(std::ceil(seconds / secondsPerInterval - 1e-9));
    const int bars = (move + PracticeAssembler::kMovesPerBar - 1) / PracticeAssembler::kMovesPerBar;
    return std::clamp(bars * PracticeAssembler::kMovesPerBar, 0, moves);
}

int FirstMove(int moves, const PracticeRequest& request, double secondsPerInterval)
{
    // A start at or past the last bar still plays that bar.
    const int lastBar = std::max(0, (moves - 1) / PracticeAssembler::kMovesPerBar * PracticeAssembler::kMovesPerBar);
    return std::min(BarAtOrBefore(request.from, secondsPerInterval, moves), lastBar);
}
} // namespace

PracticeAssembler::PracticeAssembler(const std::string& levelText, const PracticeRequest& request,
                                     float secondsPerInterval)
    : m_secondsPerInterval(secondsPerInterval), m_loop(request.loop), m_section(std::string())
{
    const std::vector<std::string> moves = LevelAssembler::SplitMoves(levelText);
    const int count = static_cast<int>(moves.size());
    m_firstMove = FirstMove(count, request, secondsPerInterval);
    m_endMove = request.to ? BarAtOrAfter(*request.to, secondsPerInterval, count) : count;
    // At least one bar, however close the ends were asked.
    m_endMove = std::max(m_endMove, std::min(count, m_firstMove + kMovesPerBar));
    m_section = LevelAssembler(SectionText(moves, m_firstMove, m_endMove));
}

std::string PracticeAssembler::SectionText(const std::vector<std::string>& moves, int first, int end)
{
    std::string text;
    for (int i = first; i < end; ++i)
        text += moves[static_cast<std::size_t>(i)] + ((i - first) % kMovesPerBar == kMovesPerBar - 1 ? "\n" : " ");
    return text;
}

bool PracticeAssembler::FillEncounter(int& interval, Encounter& encounter)
{
    const int length = m_endMove - m_firstMove;
    if (length <= 0)
        return false;
    // A loop plays the part's moves again at the intervals after it, so the beat goes on evenly.
    const int lap = m_loop ? interval / length : 0;
    int local = interval - lap * length;
    if (m_section.FillEncounter(local, encounter))
    {
        interval = lap * length + local;
        return true;
    }
    if (!m_loop)
        return false;
    // Past the part's last move: the next lap, unless the part brings nothing at all.
    local = 0;
    if (!m_section.FillEncounter(local, encounter))
        return false;
    interval = (lap + 1) * length + local;
    return true;
}
} // namespace Zarnith
