/*
 * Holds the edited level as one State value and keeps its history as whole copies of it. An edit
 * copies m_state, alters the copy and passes it to Change, which records the old state; Undo and
 * Redo move states between the two stacks. ToFile turns the grid into moves, one per beat, and
 * Load turns moves back into beats.
 */
#include "DeveloperTools/LevelEditorModel.h"

#include <algorithm>
#include <cmath>

#include "Gameplay/Levels/Level.h"
#include "Gameplay/Levels/LevelMoves.h"
#include "Gameplay/Levels/LevelUtility.h"

namespace Zarnith
{
namespace
{
constexpr std::size_t kMostUndos = 500;
constexpr SpawnLocation kRoads[] = {SpawnLocation::TopLeft, SpawnLocation::TopRight, SpawnLocation::BottomLeft,
                                    SpawnLocation::BottomRight};

// The enum's value is the column in a Beat, so the four roads must keep the values 0 to 3.
std::size_t RoadIndex(SpawnLocation road) { return static_cast<std::size_t>(road); }
} // namespace

LevelEditorModel::LevelEditorModel() { m_state.beats.resize(kFirstBeats, Beat{}); }

LevelEditorModel::Cell LevelEditorModel::At(int beat, SpawnLocation road) const
{
    if (beat < 0 || beat >= BeatCount())
        return Cell::Empty;
    return m_state.beats[static_cast<std::size_t>(beat)][RoadIndex(road)];
}

// The single way in for edits that can be undone. An edit that changes nothing, such as a tempo
// step at the end of the range, leaves both stacks alone. A real one drops the redo states, which
// no longer follow from the present, and beyond kMostUndos the oldest state goes.
void LevelEditorModel::Change(State next)
{
    if (next == m_state)
        return;
    m_undo.push_back(std::move(m_state));
    if (m_undo.size() > kMostUndos)
        m_undo.erase(m_undo.begin());
    m_redo.clear();
    m_state = std::move(next);
}

void LevelEditorModel::Cycle(int beat, SpawnLocation road)
{
    if (beat < 0 || beat >= BeatCount())
        return;
    State next = m_state;
    Cell& cell = next.beats[static_cast<std::size_t>(beat)][RoadIndex(road)];
    cell = cell == Cell::Empty ? Cell::Bonus : cell == Cell::Bonus ? Cell::Enemy : Cell::Empty;
    Change(std::move(next));
}

void LevelEditorModel::InsertBeat(int at)
{
    // Each beat becomes at most one move in ToFile, so the grid stops growing at the file's limit
    // on moves.
    if (BeatCount() >= static_cast<int>(LevelFile::kMostMoves))
        return;
    State next = m_state;
    // The new beat goes in front of the one at this index; an index equal to the count appends.
    next.beats.insert(next.beats.begin() + std::clamp(at, 0, BeatCount()), Beat{});
    Change(std::move(next));
}

void LevelEditorModel::RemoveBeat(int at)
{
    if (BeatCount() <= 1 || at < 0 || at >= BeatCount())
        return;
    State next = m_state;
    next.beats.erase(next.beats.begin() + at);
    Change(std::move(next));
}

void LevelEditorModel::StepTempo(int steps)
{
    State next = m_state;
    // Rounding puts an odd tempo back on the grid of steps: 0.52 is 10.4 steps, one more is 11.4,
    // which rounds to 11 and gives 0.55.
    const double stepped = std::round(m_state.secondsPerInterval / kTempoStep + steps) * kTempoStep;
    next.secondsPerInterval = static_cast<float>(std::clamp(stepped, Level::kSecondsPerIntervalRange.minimum,
                                                            Level::kSecondsPerIntervalRange.maximum));
    Change(std::move(next));
}

void LevelEditorModel::SetName(std::string name)
{
    State next = m_state;
    next.name = std::move(name);
    Change(std::move(next));
}

void LevelEditorModel::Undo()
{
    if (m_undo.empty())
        return;
    m_redo.push_back(std::move(m_state));
    m_state = std::move(m_undo.back());
    m_undo.pop_back();
}

void LevelEditorModel::Redo()
{
    if (m_redo.empty())
        return;
    m_undo.push_back(std::move(m_state));
    m_state = std::move(m_redo.back());
    m_redo.pop_back();
}

LevelFile LevelEditorModel::ToFile() const
{
    if (const std::string problem = LevelFile::NameProblem(m_state.name); !problem.empty())
        throw LevelFileError("the level's name " + problem);
    // The beats after the last that brings anything are not part of the level.
    std::size_t used = m_state.beats.size();
    while (used > 0 && m_state.beats[used - 1] == Beat{})
        --used;
    LevelMoves moves;
    for (std::size_t beat = 0; beat < used; ++beat)
    {
        // Tells whether this beat already has its move. The first spawn appends one and the others
        // merge into it, so a bonus and an enemy on the same beat arrive together instead of on
        // two beats.
        bool started = false;
        for (const EnemyType type : {EnemyType::Good, EnemyType::Bad})
            for (const SpawnLocation road : kRoads)
            {
                const Cell cell = m_state.beats[beat][RoadIndex(road)];
                // Passes over a cell unless its kind matches the type of this round: bonuses in
                // the Good round, enemies in the Bad one.
                if (cell == Cell::Empty || (cell == Cell::Bonus) != (type == EnemyType::Good))
                    continue;
                if (started)
                    moves.MergeSpawnAtLastMove(type, road);
                else
                    moves.AppendSpawn(type, road);
                started = true;
            }
        // An empty beat in the middle still needs a move, or everything after it would come one
        // beat early.
        if (!started)
            moves.AppendPause();
    }
    LevelFile level;
    level.name = m_state.name;
    level.secondsPerInterval = m_state.secondsPerInterval;
    level.text = LevelFile::CanonicalText(LevelUtility::LevelToString(moves), m_state.secondsPerInterval);
    return level;
}

void LevelEditorModel::Load(const LevelFile& level)
{
    // Built apart from m_state, so an exception while reading the text leaves the open level and
    // its history untouched.
    State loaded;
    loaded.name = level.name;
    loaded.secondsPerInterval = level.secondsPerInterval;
    const LevelMoves moves = LevelUtility::LevelFromString(level.text);
    for (const auto& move : moves.Moves())
    {
        Beat beat{};
        if (const auto* spawn = dynamic_cast<const SpawnMove*>(move.get()))
            for (const auto& [type, corners] : spawn->Data())
                for (const SpawnLocation road : kRoads)
                    if ((static_cast<int>(corners) & static_cast<int>(ToMoveLocation(road))) != 0)
                        beat[RoadIndex(road)] = type == EnemyType::Good ? Cell::Bonus : Cell::Enemy;
        loaded.beats.push_back(beat);
    }
    // Pads a short level to kFirstBeats rows without cutting a longer one; ToFile drops the empty
    // beats at the end again.
    loaded.beats.resize(std::max(loaded.beats.size(), kFirstBeats), Beat{});
    m_state = std::move(loaded);
    m_undo.clear();
    m_redo.clear();
}
} // namespace Zarnith
