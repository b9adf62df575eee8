#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DeveloperTools/ComposedLevelPlayer.h"
#include "Gameplay/Levels/RythmEntity.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class InputField;
class Text;
} // namespace Engine

namespace Zarnith
{
class LevelComposer;
class LevelUtility;
class RhythmUtility;

// The rhythm composer: types a rhythm of enemies, bonuses and pauses, four to a row, saves it as
// the rhythm file of the id typed in its id field and composes the level of the same id from it.
class RhythmComposerController final : public Engine::Component
{
public:
    void Initialize(RhythmUtility& rhythmUtility, LevelUtility& levelUtility, LevelComposer& composer);
    void SetFields(Engine::InputField& input, Engine::InputField* idInput, Engine::Text* status = nullptr);
    // Without one (the composer alone, with no game around it) Play says it cannot.
    void SetPlayer(std::unique_ptr<ComposedLevelPlayer> player) { m_player = std::move(player); }

    int Id() const;
    const std::vector<RythmEntity>& Rhythm() const { return m_rhythm; }
    int Cursor() const { return m_cursor; }
    void SetCursor(int cursor);

    void Save();
    // Into a copy first: a file that does not read leaves the rhythm and the cursor as they were,
    // and the status says why.
    void Load();
    void ComposeLevel();
    // Saves the rhythm and the level composed from it, then plays that level in the game; leaving
    // the run opens the composer again on the rhythm.
    void Play();
    void Clear();

    void Add(RythmEntity entity, bool replace);
    void AddFromKeyboard(RythmEntity entity);
    void AddPause() { AddFromKeyboard(RythmEntity::Pause); }
    void AddEnemy() { AddFromKeyboard(RythmEntity::Enemy); }
    void AddBonus() { AddFromKeyboard(RythmEntity::Bonus); }

    // Coloured letters four to a line, with a bar where the cursor stands.
    std::string DisplayText() const;
    // What the last save, load or composing did.
    const std::string& Status() const { return m_statusText; }

protected:
    void Start() override;
    void Update() override;

private:
    void RemoveAt(int index);
    // ComposeLevel() that answers the moves the level file now holds.
    std::optional<LevelMoves> WriteLevel();
    void Refresh();
    void SetStatus(std::string text);
    int Count() const { return static_cast<int>(m_rhythm.size()); }

    Engine::InputField* m_input = nullptr;
    Engine::InputField* m_idInput = nullptr;
    Engine::Text* m_status = nullptr;
    std::string m_statusText;
    RhythmUtility* m_rhythmUtility = nullptr;
    LevelUtility* m_levelUtility = nullptr;
    LevelComposer* m_composer = nullptr;
    std::unique_ptr<ComposedLevelPlayer> m_player;
    std::vector<RythmEntity> m_rhythm;
    int m_cursor = 0;
};
} // namespace Zarnith
