#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "DeveloperTools/LevelEditorModel.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

namespace Engine
{
class InputField;
class Text;
class UiImage;
} // namespace Engine

namespace Moltrask
{
class SoundEffect;
}

namespace Zarnith
{
class LevelLibrary;
class OverlayScreen;
class PlayerLevelLauncher;

// The player's level editor: a window of the beat grid (the four roads, a row per beat) over
// LevelEditorModel, the tempo, the name, undo and redo, the drum keeping the beat, saving to the
// levels folder and test-playing. Every control is a button, so mouse, keys and pad reach them all.
class LevelEditorController final : public Engine::Component
{
public:
    static constexpr int kRows = 7;
    static constexpr const char* kNewName = "My level";

    struct Views
    {
        Engine::InputField* name = nullptr;
        Engine::Text* tempo = nullptr;
        Engine::Text* status = nullptr;
        std::array<Engine::Text*, kRows> beatNumbers{};
        std::array<std::array<Engine::UiImage*, 4>, kRows> cells{}; // by row, then SpawnLocation
        OverlayScreen* overlay = nullptr;
    };

    void SetViews(const Views& views) { m_views = views; }
    // The drum of play: clip 0 for a bar's first beat, clip 1 for the others.
    void SetDrum(Moltrask::SoundEffect* drum) { m_drum = drum; }
    // `share` publishes the saved level and reports back with a line for the status (none: no server).
    using ShareResult = std::function<void(const std::string& status)>;
    using Share = std::function<void(const LevelFile& level, ShareResult done)>;
    void Initialize(PlayerLevelLauncher& launcher, LevelLibrary& library, Share share);

    const LevelEditorModel& Model() const { return m_model; }
    int Cursor() const { return m_cursor; }
    int Top() const { return m_top; }
    const std::string& Status() const { return m_statusText; }

    void PressCell(int row, SpawnLocation road);
    void Earlier() { Scroll(-kRows + 1); }
    void Later() { Scroll(kRows - 1); }
    void InsertBeat();
    void RemoveBeat();
    void Slower();
    void Faster();
    void Undo();
    void Redo();
    void ToggleDrum();
    void Save();
    void TestPlay();
    // From the bar of the beat last pressed, as a practice.
    void TestFromHere();
    void Publish();

protected:
    void Start() override;
    void Update() override;

private:
    void Scroll(int beats);
    void NameEdited(const std::string& name);
    // The file of what is edited, or none with the reason on the status line.
    std::optional<LevelFile> Saved();
    void Test(std::optional<double> from);
    void SetStatus(std::string text);
    void Refresh();

    Views m_views;
    Moltrask::SoundEffect* m_drum = nullptr;
    PlayerLevelLauncher* m_launcher = nullptr;
    LevelLibrary* m_library = nullptr;
    Share m_share;
    LevelEditorModel m_model;
    std::optional<std::string> m_savedId; // the file this level was last saved as
    int m_top = 0;
    int m_cursor = 0;
    std::optional<int> m_drumBeat; // while the drum plays
    double m_nextStroke = 0.0;
    std::string m_statusText;
};
} // namespace Zarnith
