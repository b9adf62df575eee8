/*
 * Drives the level selection screen through its named buttons and checks what it shows and which
 * level it starts. Each test first puts completions, scores or a chosen mode into the game, then
 * calls Open, because the helpers that read buttons, popup and progress look in the open screen.
 * From there a press goes through the screen's controller to the popup, and Play or the back key
 * shows up as a new activity in the game's controller. Levels are compared by address, so both
 * sides must point into the game's one list.
 */
#include <gtest/gtest.h>

#include "Common/BackButtonUtility.h"
#include "Flow/LevelButton.h"
#include "Flow/LevelPopup.h"
#include "Flow/LevelSelectionController.h"
#include "Flow/ProgressBar.h"
#include "Flow/SkinCategoryButton.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Scenes/LevelSelection/LevelSelectionScene.h"
#include "Scenes/MenuScreens.h"

using namespace Zarnith;

namespace
{
class LevelSelectionTest : public ::testing::Test
{
protected:
    // Searches the game's own level list, not the screen's, so it also works before Open. It
    // returns a reference into that list, which lets tests compare its address with the selected
    // or current level.
    const Level& LevelWithId(int id)
    {
        for (const Level& level : m_screens.Game().Resolve<std::vector<Level>>())
            if (level.Id() == id)
                return level;
        // There is no level to refer to for an unknown id, so the test stops here with the id in
        // the message.
        throw std::out_of_range("no level " + std::to_string(id));
    }
    void Open() { m_screens.Open<LevelSelectionScene>(); }
    LevelSelectionController& Controller() { return *m_screens.Screen().FindComponent<LevelSelectionController>(); }
    // The popup has to be found while hidden too: a test asks for IsVisible after Cancel has
    // closed it.
    LevelPopup& Popup() { return *m_screens.Screen().FindComponent<LevelPopup>(true); }
    // The button's name is built from the id, as in "Level 3". The result is dereferenced
    // unchecked, so the id must have a button on the open screen.
    LevelButton& Button(int id)
    {
        return *m_screens.FindButton("Level " + std::to_string(id))->GetGameObject().GetComponent<LevelButton>();
    }
    std::string Progress() { return m_screens.Screen().Find("ProgressLabel")->GetComponentInChildren<Engine::Text>()->GetText(); }
    bool Toggled(const char* name)
    {
        return m_screens.FindButton(name)->GetGameObject().GetComponent<SkinCategoryButton>()->IsToggled();
    }

    TestSupport::MenuScreens m_screens;
};
} // namespace

TEST_F(LevelSelectionTest, OpensWithOneButtonPerLevelByDifficultyAndTheNormalModesProgress)
{
    Open();
    // The count and the 24 names belong together: the names alone would not notice an extra
    // button. Both are asserted because the cases below dereference the buttons.
    ASSERT_EQ(Controller().Buttons().size(), 24u);
    for (int id = 1; id <= 24; ++id)
        ASSERT_NE(m_screens.FindButton("Level " + std::to_string(id)), nullptr) << id;
    EXPECT_EQ(Progress(), "0/24");
    EXPECT_TRUE(Toggled("SelectNormalMode"));
    EXPECT_FALSE(Toggled("SelectSpiralMode"));

    const auto& settings = m_screens.Screen().FindComponent<Engine::SceneContext>(true)->GetContainer().Resolve<Level::Settings>();
    struct Case
    {
        int id;
        const std::shared_ptr<const Engine::Sprite>& picture;
    };
    // Each pair sits on both sides of a threshold. The level whose id equals FirstHardId still has
    // the easy picture and the next one is the first with the hard picture; FirstImpossibleId
    // works the same way.
    for (const Case& c : {Case{1, settings.Easy}, Case{settings.FirstHardId, settings.Easy},
                          Case{settings.FirstHardId + 1, settings.Hard}, Case{settings.FirstImpossibleId, settings.Hard},
                          Case{settings.FirstImpossibleId + 1, settings.Impossible}, Case{24, settings.Impossible}})
    {
        EXPECT_EQ(Button(c.id).Image().GetSprite(), c.picture) << "level " << c.id;
        EXPECT_EQ(Button(c.id).Label().GetText(), std::to_string(c.id));
    }
}

TEST_F(LevelSelectionTest, CrownsLabelsAndProgressFollowTheModeShown)
{
    // One completion in normal mode and two others in spiral give different counts, 1/24 and 2/24,
    // so a screen that mixed up the modes would fail.
    m_screens.Save().CompleteLevel(&LevelWithId(1), GameplayMode::Normal);
    m_screens.Save().CompleteLevel(&LevelWithId(2), GameplayMode::Spiral);
    m_screens.Save().CompleteLevel(&LevelWithId(3), GameplayMode::Spiral);
    Open();
    const auto& settings = m_screens.Screen().FindComponent<Engine::SceneContext>(true)->GetContainer().Resolve<Level::Settings>();
    EXPECT_EQ(Progress(), "1/24");
    EXPECT_TRUE(Button(1).ShowsCrown());
    EXPECT_EQ(Button(1).Label().GetColor(), settings.CompleteColor);
    EXPECT_FALSE(Button(2).ShowsCrown());
    EXPECT_EQ(Button(2).Label().GetColor(), (Engine::Color{0, 0, 0, 1}));

    ASSERT_TRUE(m_screens.Press("SelectSpiralMode"));
    EXPECT_EQ(m_screens.Controller().CurrentGameplayMode(), GameplayMode::Spiral);
    EXPECT_EQ(Progress(), "2/24");
    EXPECT_FALSE(Button(1).ShowsCrown());
    EXPECT_TRUE(Button(2).ShowsCrown());
    EXPECT_TRUE(Button(3).ShowsCrown());
    EXPECT_TRUE(Toggled("SelectSpiralMode"));
    EXPECT_FALSE(Toggled("SelectNormalMode"));

    // The mode already shown still refreshes: a completion made meanwhile appears.
    m_screens.Save().CompleteLevel(&LevelWithId(4), GameplayMode::Spiral);
    ASSERT_TRUE(m_screens.Press("SelectSpiralMode"));
    EXPECT_EQ(Progress(), "3/24");
    EXPECT_TRUE(Button(4).ShowsCrown());
}

TEST_F(LevelSelectionTest, TheModeChosenIsKeptWhenTheScreenOpensAgain)
{
    // Set before the screen exists, so the toggles show that opening adopts the game's mode
    // instead of going back to normal.
    m_screens.Controller().SetCurrentGameplayMode(GameplayMode::Spiral);
    Open();
    EXPECT_TRUE(Toggled("SelectSpiralMode"));
    EXPECT_FALSE(Toggled("SelectNormalMode"));
}

TEST_F(LevelSelectionTest, APressedLevelOpensItsPopupWhosePlayStartsTheLastPressedLevel)
{
    Open();
    ASSERT_TRUE(m_screens.Press("Level 3"));
    m_screens.Settle();
    ASSERT_TRUE(Popup().IsVisible());
    EXPECT_EQ(m_screens.Screen().Find("LevelPopup")->GetComponentInChildren<Engine::Text>()->GetText(), "Level 3");
    EXPECT_EQ(Controller().SelectedLevel(), &LevelWithId(3));

    // Pressed while the popup is up, another level is the one played; the popup's texts stay.
    Controller().SelectLevel(Button(5));
    // Only the selection moves to level 5. The popup still belongs to button 3, and showing it
    // again while it is up throws, so Play must read the selection and not the popup's button.
    EXPECT_EQ(Controller().SelectedLevel(), &LevelWithId(5));
    EXPECT_EQ(Popup().GetLevelButton(), &Button(3));
    EXPECT_THROW(Popup().Show(Button(6)), std::logic_error);

    ASSERT_TRUE(m_screens.Press("Play"));
    EXPECT_EQ(m_screens.Controller().Activity(), GameActivity::LevelMode);
    EXPECT_EQ(m_screens.Controller().CurrentLevel(), &LevelWithId(5));
}

TEST_F(LevelSelectionTest, CancelClosesThePopupAndTheBackKeyThenLeavesForTheMainMenu)
{
    Open();
    // Counted after Open, so the screen's own handler is included. Opening and cancelling the
    // popup must bring the count back to this number; the back press then uses up the screen's
    // handler, leaving one fewer.
    const std::size_t handlers = Moltrask::BackButtonUtility::HandlerCount();
    ASSERT_TRUE(m_screens.Press("Level 2"));
    m_screens.Settle();
    ASSERT_TRUE(m_screens.Press("Cancel"));
    m_screens.Settle();
    EXPECT_FALSE(Popup().IsVisible());
    EXPECT_EQ(Moltrask::BackButtonUtility::HandlerCount(), handlers);

    EXPECT_TRUE(Moltrask::BackButtonUtility::Press());
    EXPECT_EQ(m_screens.Controller().Activity(), GameActivity::MainMenu);
    EXPECT_EQ(Moltrask::BackButtonUtility::HandlerCount(), handlers - 1);
}

// The popup says what the level asks (its quest) and its best score in the mode shown.
TEST_F(LevelSelectionTest, ThePopupShowsTheLevelsGoalAndItsBestInTheModeShown)
{
    m_screens.Save().RecordLevelScore(LevelWithId(3), GameplayMode::Normal, 42);
    Open();
    const auto open = [this] {
        ASSERT_TRUE(m_screens.Press("Level 3"));
        m_screens.Settle();
    };
    // The popup holds several texts, so the message is picked by its object's name; without one
    // the empty string fails the comparison.
    const auto text = [this] {
        std::vector<Engine::Text*> texts;
        m_screens.Screen().Find("LevelPopup")->GetComponentsInChildren<Engine::Text>(texts, true);
        for (const Engine::Text* label : texts)
            if (label->GetGameObject().Name() == "MessageText")
                return label->GetText();
        return std::string();
    };
    open();
    EXPECT_EQ(text(), LevelWithId(3).Description() + "\nGoal: collect at least 12 bonuses\nBest score 42");
    // The popup keeps its texts while it is up and cannot be shown twice, so it is closed before
    // the mode changes and opened again to get the spiral text. The 42 was recorded for normal
    // mode only.
    ASSERT_TRUE(m_screens.Press("Cancel"));
    m_screens.Settle();
    ASSERT_TRUE(m_screens.Press("SelectSpiralMode"));
    open();
    EXPECT_EQ(text(), LevelWithId(3).Description() + "\nGoal: collect at least 12 bonuses\nNo best score yet");
}
