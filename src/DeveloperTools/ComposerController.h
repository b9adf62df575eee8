#pragma once
#include <memory>

#include "DeveloperTools/ComposedLevelPlayer.h"
#include "Gameplay/Core/GameplayTypes.h"
#include "Gameplay/Levels/LevelMoves.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class InputField;
class Text;
} // namespace Engine

namespace Zarnith
{
class LevelUtility;

// The level composer: edits a level's move list with the keyboard and a few buttons, four moves
// to a row, and saves it as the level file of the id typed in its id field.
class ComposerController final : public Engine::Component
{
public:
    void Initialize(LevelUtility& utility) { m_utility = &utility; }
    // Without one (the composer alone, with no game around it) Play says it cannot.
    void SetPlayer(std::unique_ptr<ComposedLevelPlayer> player) { m_player = std::move(player); }
    void SetFields(Engine::InputField& input, Engine::InputField* idInput, Engine::Text* status = nullptr);

    // -1 without an id field; 0 when its text is no number.
    int Id() const;
    const LevelMoves& Moves() const { return m_levelMoves; }
    int Cursor() const { return m_cursor; }
    void SetCursor(int cursor);

    // Refused, with the reason on the status, while a move names a corner for two types.
    void Save();
    // The cursor stays where it was when the loaded list still has that move, else it goes to the
    // last move. A file that does not read leaves the list as it was, and the status says why.
    void Load();
    void Clear();
    // Saves the moves, then plays them in the game; leaving the run opens the composer again on them.
    void Play();

    // A corner the selected move sends from already is refused (with a message): one corner sends
    // one birth a beat.
    void Add(EnemyType type, SpawnLocation location, bool modify);
    void AddFromClick(EnemyType type, SpawnLocation location);
    void AddPause();
    void AddEnemyTopLeft() { AddFromClick(EnemyType::Bad, SpawnLocation::TopLeft); }
    void AddBonusTopLeft() { AddFromClick(EnemyType::Good, SpawnLocation::TopLeft); }
    void AddEnemyTopRight() { AddFromClick(EnemyType::Bad, SpawnLocation::TopRight); }
    void AddBonusTopRight() { AddFromClick(EnemyType::Good, SpawnLocation::TopRight); }
    void AddEnemyBottomLeft() { AddFromClick(EnemyType::Bad, SpawnLocation::BottomLeft); }
    void AddBonusBottomLeft() { AddFromClick(EnemyType::Good, SpawnLocation::BottomLeft); }
    void AddEnemyBottomRight() { AddFromClick(EnemyType::Bad, SpawnLocation::BottomRight); }
    void AddBonusBottomRight() { AddFromClick(EnemyType::Good, SpawnLocation::BottomRight); }

    // What the move-list field shows: "[]" before the first move while the cursor stands there,
    // the selected move in brackets, four moves to a line.
    std::string DisplayText() const;
    // What the last save, load or refused addition did.
    const std::string& Status() const { return m_statusText; }

protected:
    void Start() override;
    void Update() override;

private:
    void RemoveAt(int index);
    // Save() that answers whether the file now holds the moves.
    bool Write();
    void Refresh();
    void SetStatus(std::string text);
    // Why play could not hold the moves; empty when it can.
    std::string Unplayable() const;
    int Count() const { return static_cast<int>(m_levelMoves.Moves().size()); }

    Engine::InputField* m_input = nullptr;
    Engine::InputField* m_idInput = nullptr;
    Engine::Text* m_status = nullptr;
    std::string m_statusText;
    LevelUtility* m_utility = nullptr;
    std::unique_ptr<ComposedLevelPlayer> m_player;
    LevelMoves m_levelMoves;
    int m_cursor = -1;
};
} // namespace Zarnith
