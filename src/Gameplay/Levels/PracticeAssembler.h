#pragma once
#include <string>

#include "Gameplay/Core/PracticeRequest.h"
#include "Gameplay/Levels/IGameplayAssembler.h"
#include "Gameplay/Levels/LevelAssembler.h"

namespace Zarnith
{
// The moves of a level's part that a practice run plays, from the bar at or before its start to
// the bar at or after its end, played once or over and over.
class PracticeAssembler : public IGameplayAssembler
{
public:
    static constexpr int kMovesPerBar = 4;

    PracticeAssembler(const std::string& levelText, const PracticeRequest& request, float secondsPerInterval);

    bool FillEncounter(int& interval, Encounter& encounter) override;

    // The part as played, in seconds of the level's timeline.
    double From() const { return m_firstMove * m_secondsPerInterval; }
    double To() const { return m_endMove * m_secondsPerInterval; }

private:
    static std::string SectionText(const std::vector<std::string>& moves, int first, int end);

    double m_secondsPerInterval;
    int m_firstMove = 0;
    int m_endMove = 0;
    bool m_loop;
    LevelAssembler m_section;
};
} // namespace Zarnith
