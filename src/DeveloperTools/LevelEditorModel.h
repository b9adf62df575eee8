#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Levels/LevelFile.h"

namespace Zarnith
{
// The player's level editor without its screen: a grid of beats, each with its four roads (A to D,
// the corners), every edit undoable. The level reads and writes through the game's level reader, as
// the composers' files do.
class LevelEditorModel
{
public:
    enum class Cell
    {
        Empty,
        Bonus,
        Enemy
    };
    using Beat = std::array<Cell, 4>; // by SpawnLocation
    static constexpr float kTempoStep = 0.05f;
    static constexpr std::size_t kFirstBeats = 16;

    LevelEditorModel();

    const std::string& Name() const { return m_state.name; }
    float SecondsPerInterval() const { return m_state.secondsPerInterval; }
    int BeatCount() const { return static_cast<int>(m_state.beats.size()); }
    Cell At(int beat, SpawnLocation road) const;

    // Empty, then a bonus, then an enemy, then empty again.
    void Cycle(int beat, SpawnLocation road);
    void InsertBeat(int at);
    // The last beat stays.
    void RemoveBeat(int at);
    // In steps of kTempoStep, kept within the game's range.
    void StepTempo(int steps);
    void SetName(std::string name);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    void Undo();
    void Redo();

    // The level as its file; throws LevelFileError when it cannot be one yet (no name, nothing
    // comes, too long) with the reason.
    LevelFile ToFile() const;
    // Opens a level: the history starts again.
    void Load(const LevelFile& level);

private:
    struct State
    {
        std::string name;
        float secondsPerInterval = 0.5f;
        std::vector<Beat> beats;
        bool operator==(const State&) const = default;
    };
    void Change(State next);

    State m_state;
    std::vector<State> m_undo;
    std::vector<State> m_redo;
};
} // namespace Zarnith
