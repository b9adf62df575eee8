#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "DeveloperTools/ComposerController.h"
#include "DeveloperTools/RhythmComposerController.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Gameplay/Levels/RhythmUtility.h"
#include "Persistence/TemporaryDataFolder.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/InputField.h"
#include "Platform/Engine/UI/Text.h"
#include "Scenes/LevelComposer/LevelComposerScene.h"
#include "Scenes/RhythmComposer/RhythmComposerScene.h"
#include "Support/ChildProcess.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;
using Engine::KeyCode;

namespace
{
// A composer scene on a manual clock, driven by its keys the way a developer types.
class Composer : public ::testing::Test
{
protected:
    // The load is asynchronous, so two frames pass before the canvas is looked up. Controller must
    // be the component on that scene's ComposerCanvas, since the result is dereferenced directly.
    template <class Controller>
    Controller& Open(const char* sceneName)
    {
        LevelComposerScene::Register(driver.App().GetSceneManager());
        RhythmComposerScene::Register(driver.App().GetSceneManager());
        driver.App().GetSceneManager().LoadSceneAsync(sceneName);
        driver.Frames(2);
        return *driver.App().GetSceneManager().GetScene(sceneName)->Find("ComposerCanvas")->GetComponent<Controller>();
    }
    // Each key in its own frame; "+" before a key holds the left shift with it.
    void Keys(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
        {
            const bool shift = key[0] == '+';
            const auto code = KeyOf(shift ? key + 1 : key);
            Engine::InputState& input = driver.App().GetInput();
            // The shift is queued before the key and released after it, so it is already held when
            // the key press is read.
            if (shift)
                input.QueueKeyDown(KeyCode::LeftShift);
            input.QueueKeyDown(code);
            driver.Frame();
            // The release gets a frame of its own, so that the same key twice in a row counts as
            // two presses.
            input.QueueKeyUp(code);
            if (shift)
                input.QueueKeyUp(KeyCode::LeftShift);
            driver.Frame();
        }
    }
    static KeyCode KeyOf(std::string_view name)
    {
        static const std::pair<const char*, KeyCode> kNames[] = {
            {"Space", KeyCode::Space}, {"Right", KeyCode::Right}, {"Left", KeyCode::Left}, {"Up", KeyCode::Up},
            {"Down", KeyCode::Down},   {"Z", KeyCode::Z},         {"X", KeyCode::X},       {"Back", KeyCode::Backspace},
            {"Del", KeyCode::Delete},  {"1", KeyCode::Alpha1},    {"2", KeyCode::Alpha2},  {"7", KeyCode::Alpha7},
            {"Enter", KeyCode::Return}};
        for (const auto& [text, code] : kNames)
            if (name == text)
                return code;
        // An unknown name fails the test without stopping it; the caller goes on with None.
        ADD_FAILURE() << "no key " << name;
        return KeyCode::None;
    }
    // Works on the scene loaded last, so Open must come first. Of the digits, KeyOf knows 1, 2 and
    // 7. Enter ends the editing, after which keys reach the composer again.
    void TypeId(const char* digits)
    {
        Engine::InputField* id = driver.App().GetSceneManager().LoadedScenes().back()->Find("IdInput")->GetComponent<Engine::InputField>();
        id->Focus();
        for (const char* d = digits; *d; ++d)
            Keys({std::string(1, *d).c_str()});
        Keys({"Enter"});
    }

    // Declared before driver, so the folder is in place when the app is built and outlives it.
    TestSupport::TemporaryDataFolder folder;
    TestSupport::FrameDriver driver;
};
} // namespace

TEST_F(Composer, LevelAdditionsMoveTheCursorAndShiftAddsToTheSelectedMove)
{
    auto& composer = Open<ComposerController>(LevelComposerScene::kName);
    EXPECT_EQ(composer.DisplayText(), "[]");
    composer.AddEnemyTopLeft();
    composer.AddBonusTopRight();
    composer.AddEnemyBottomLeft();
    EXPECT_EQ(composer.Cursor(), 2);
    // The true joins the enemy to the selected move instead of adding a new one: C1 becomes C1D0
    // and the cursor stays at 2.
    composer.Add(EnemyType::Good, SpawnLocation::BottomRight, true);
    // A to D are the top-left, top-right, bottom-left and bottom-right corners; 1 is an enemy and
    // 0 a bonus.
    EXPECT_EQ(LevelUtility::LevelToString(composer.Moves()), "A1 B0 C1D0\n");
    // Each move fills eight characters: six for its text and a bracket or space on either side.
    EXPECT_EQ(composer.DisplayText(), " A1      B0     [C1D0  ]");

    composer.SetCursor(0);
    composer.AddBonusTopLeft(); // before the selected move, which stays selected
    EXPECT_EQ(composer.Cursor(), 1);
    EXPECT_EQ(LevelUtility::LevelToString(composer.Moves()), "A0 A1 B0 C1D0\n");
}

TEST_F(Composer, LevelKeysEditAndRemoveNothingAtTheEnds)
{
    auto& composer = Open<ComposerController>(LevelComposerScene::kName);
    Keys({"Back"}); // the cursor at -1: nothing to remove
    Keys({"Space", "Space", "Space", "Space", "Space"});
    EXPECT_EQ(composer.Cursor(), 4);
    EXPECT_EQ(composer.DisplayText(), " P       P       P       P      \n[P     ]");
    Keys({"Del"}); // on the last move: nothing after it
    EXPECT_EQ(composer.Moves().Moves().size(), 5u);
    // Rows hold four moves, so Up goes from 4 to 0. Back removes the selected move, leaving four
    // moves and the cursor at -1.
    Keys({"Up", "Back"}); // one row up to move 0, which goes
    EXPECT_EQ(composer.Cursor(), -1);
    // Left does not go below -1, and Del takes index 0, the move after the cursor: four moves
    // become three.
    Keys({"Left", "Del"}); // still before the first move; the move after it goes
    EXPECT_EQ(composer.Moves().Moves().size(), 3u);
    EXPECT_EQ(composer.Cursor(), -1);
    // A row down from -1 would be 3, past the last index of three moves.
    Keys({"Down"});
    EXPECT_EQ(composer.Cursor(), 2); // clamped to the last move
}

TEST_F(Composer, RhythmTypedFromEmptyShowsFourToALineAndTheCursorBar)
{
    auto& composer = Open<RhythmComposerController>(RhythmComposerScene::kName);
    Keys({"Z", "Z", "Space", "X", "Z"});
    EXPECT_EQ(composer.DisplayText(),
              " <color=red>E</color> <color=red>E</color> <color=black>_</color> <color=green>B</color>\n"
              " <color=red>E</color>\n|");
    // After five entries the cursor is at gap 5. Three Lefts bring it to 2, +X overwrites the
    // pause at index 2 and steps to 3, and Del removes the entry at index 3.
    Keys({"Left", "Left", "Left", "+X", "Del"}); // the pause replaced by a bonus, the bonus after it removed
    const std::vector<RythmEntity> expected{RythmEntity::Enemy, RythmEntity::Enemy, RythmEntity::Bonus, RythmEntity::Enemy};
    EXPECT_EQ(composer.Rhythm(), expected);
    EXPECT_EQ(composer.Cursor(), 3);
}

TEST_F(Composer, TheIdFieldNamesTheFileAndKeepsItsKeysFromTheComposer)
{
    auto& composer = Open<ComposerController>(LevelComposerScene::kName);
    TypeId("12");
    EXPECT_EQ(composer.Id(), 12);
    EXPECT_TRUE(composer.Moves().Moves().empty()); // the digits went to the field, not the list
    Keys({"Space"});
    composer.Save();
    EXPECT_TRUE(std::filesystem::exists(folder.Data() / "Level12.txt"));
    auto* id = driver.App().GetSceneManager().GetScene(LevelComposerScene::kName)->Find("IdInput")->GetComponent<Engine::InputField>();
    // Text that is not a number counts as id 0.
    id->SetText("abc");
    EXPECT_EQ(composer.Id(), 0);
}

TEST_F(Composer, LoadingAShorterLevelBringsTheCursorBack)
{
    auto& composer = Open<ComposerController>(LevelComposerScene::kName);
    TypeId("7");
    // The file name pads the id to two digits, so id 7 reads Level07.txt.
    Engine::FileSystem::Default().WriteAtomic(folder.Data() / "Level07.txt", "A1 P\n", false);
    // Five moves put the cursor at 4, while the file holds two, so loading must pull it back to
    // index 1.
    Keys({"Space", "Space", "Space", "Space", "Space"});
    composer.Load();
    EXPECT_EQ(composer.Cursor(), 1);
    EXPECT_EQ(composer.DisplayText(), " A1     [P     ]");
}

TEST_F(Composer, RhythmComposesTheLevelOfItsId)
{
    auto& composer = Open<RhythmComposerController>(RhythmComposerScene::kName);
    TypeId("2");
    Keys({"Z", "X", "Space", "Z"});
    composer.Save();
    composer.ComposeLevel();
    std::vector<RythmEntity> saved;
    // Both results are read back from disk under id 2, not from the composer; the four rhythm
    // entries give four level moves.
    RhythmUtility(Engine::FileSystem::Default(), folder.Data()).LoadRhythm(2, saved);
    EXPECT_EQ(saved, composer.Rhythm());
    const LevelMoves level = LevelUtility(Engine::FileSystem::Default(), folder.Data()).Load(2);
    EXPECT_EQ(level.Moves().size(), 4u);
}

TEST_F(Composer, AKeyScriptedLevelIsPlayedByTheGame)
{
    auto& composer = Open<ComposerController>(LevelComposerScene::kName);
    TypeId("1");
    // The moves become A0, P, D0 and B1: two bonuses and one enemy, the counts expected in the
    // report.
    composer.AddBonusTopLeft();
    Keys({"Space"});
    composer.AddBonusBottomRight();
    composer.AddEnemyTopRight();
    composer.Save();
    const std::filesystem::path levelFile = folder.Data() / "Level01.txt";
    const std::filesystem::path scenario = folder.Data() / "composed.json";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the game starts.
    std::ofstream(scenario) << R"({"mode": "Level", "autoplay": true, "level": {"file": ")" << levelFile.string()
                            << R"(", "secondsPerInterval": 0.5}})";
    const TestSupport::ProcessResult run = TestSupport::RunGame("--headless --scenario " + scenario.string());
    // A failed run stops the test here with its error output, before its output is parsed as a
    // report.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = nlohmann::json::parse(run.out);
    // The bot plays the composed moves: both bonuses in, the enemy kept out.
    EXPECT_EQ(report["stats"]["BonusCollected"], 2) << report["stats"].dump();
    EXPECT_EQ(report["stats"]["EnemiesKilled"], 1) << report["stats"].dump();
    EXPECT_EQ(report["stats"]["Deaths"], 0) << report["stats"].dump();
}

// A rhythm file that does not read (an unknown token; CR LF line ends, which the format does not
// take) leaves the rhythm and its cursor as they were and says why on screen, so the keys edit on;
// so does a missing file. A good file then loads.
TEST_F(Composer, ARhythmFileThatDoesNotReadLeavesTheRhythmAsItWas)
{
    auto& composer = Open<RhythmComposerController>(RhythmComposerScene::kName);
    Engine::Text& status = *driver.App().GetSceneManager().GetScene(RhythmComposerScene::kName)->Find("StatusText")->GetComponent<Engine::Text>();
    TypeId("7");
    Keys({"Z", "Z", "X", "Space", "Z"});
    const std::vector<RythmEntity> typed = composer.Rhythm();
    struct Case
    {
        const char* file;
        const char* shown;
    };
    for (const Case& c : {Case{"E e B\n", "Rhythm07.txt not loaded: Invalid entity e"},
                          Case{"E E\r\nB _\r\n", "(its lines end in CR LF: save it with LF alone)"},
                          Case{nullptr, "There is no Rhythm07.txt: nothing loaded"}})
    {
        SCOPED_TRACE(c.shown);
        const std::filesystem::path file = folder.Data() / "Rhythm07.txt";
        std::filesystem::remove(file);
        if (c.file != nullptr)
            Engine::FileSystem::Default().WriteAtomic(file, c.file, false);
        composer.Load();
        EXPECT_EQ(composer.Rhythm(), typed);
        EXPECT_EQ(composer.Cursor(), 5);
        EXPECT_NE(composer.Status().find(c.shown), std::string::npos) << composer.Status();
        EXPECT_EQ(status.GetText(), composer.Status());
    }
    Keys({"Back", "Back", "Z"}); // at the end of the rhythm kept, as before the load
    const std::vector<RythmEntity> edited{RythmEntity::Enemy, RythmEntity::Enemy, RythmEntity::Bonus, RythmEntity::Enemy};
    EXPECT_EQ(composer.Rhythm(), edited);

    Engine::FileSystem::Default().WriteAtomic(folder.Data() / "Rhythm07.txt", " E B\n_\n", false);
    composer.Load();
    const std::vector<RythmEntity> loaded{RythmEntity::Enemy, RythmEntity::Bonus, RythmEntity::Pause};
    EXPECT_EQ(composer.Rhythm(), loaded);
    EXPECT_EQ(composer.Cursor(), 3);
    EXPECT_EQ(composer.Status(), "Loaded Rhythm07.txt: 3 beats");
    composer.Save();
    EXPECT_EQ(composer.Status(), "Saved Rhythm07.txt");
}

// Play holds one birth per corner a beat: adding a second type at a corner of the selected move is
// refused with a message, a file that has one loads with a warning and is not saved back, and a
// file that does not read leaves the moves as they were.
TEST_F(Composer, TheLevelComposerRefusesASecondBirthAtOneCorner)
{
    auto& composer = Open<ComposerController>(LevelComposerScene::kName);
    TypeId("2");
    composer.AddEnemyTopLeft();
    composer.Add(EnemyType::Good, SpawnLocation::TopLeft, true); // Shift+click Bonus A
    EXPECT_EQ(LevelUtility::LevelToString(composer.Moves()), "A1\n");
    EXPECT_EQ(composer.Status(), "Move 1 sends from corner A already: one birth per corner a beat");
    composer.Add(EnemyType::Good, SpawnLocation::BottomRight, true); // another corner joins
    EXPECT_EQ(LevelUtility::LevelToString(composer.Moves()), "A1D0\n");
    composer.Save();
    EXPECT_EQ(composer.Status(), "Saved Level02.txt");
    composer.Play(); // alone, with no game around it
    EXPECT_EQ(composer.Status(), "Play needs the game around the composer: open it with --scene");

    const std::filesystem::path file = folder.Data() / "Level02.txt";
    Engine::FileSystem::Default().WriteAtomic(file, "P A1A0 B1\n", false);
    composer.Load();
    EXPECT_EQ(composer.Status(), "Loaded Level02.txt: 3 moves; move 2 sends two from corner A, which the game cannot play");
    composer.Save();
    EXPECT_EQ(composer.Status(), "Level02.txt not saved: move 2 sends two from corner A, which the game cannot play");
    EXPECT_EQ(*Engine::FileSystem::Default().ReadAll(file), "P A1A0 B1\n");

    Engine::FileSystem::Default().WriteAtomic(file, "A1 Bx\n", false);
    composer.Load();
    EXPECT_EQ(LevelUtility::LevelToString(composer.Moves()), "P A1A0 B1\n");
    EXPECT_NE(composer.Status().find("Level02.txt not loaded: Unknown move Bx"), std::string::npos) << composer.Status();
}
