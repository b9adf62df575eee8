#pragma once
#include <string>
#include <vector>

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

    int Id() const;
    const std::vector<RythmEntity>& Rhythm() const { return m_rhythm; }
    int Cursor() const { return m_cursor; }
    void SetCursor(int cursor);

    void Save();
    // Into a copy first: a file that does not read leaves the rhythm and the cursor as they were,
    // and the status says why.
    void Load();
    void ComposeLevel();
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
    std::vector<RythmEntity> m_rhythm;
    int m_cursor = 0;
};
} // namespace Zarnith
