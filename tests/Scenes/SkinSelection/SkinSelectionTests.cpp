#include <gtest/gtest.h>

#include <cmath>

#include "Flow/SkinButton.h"
#include "Flow/SkinCategoryButton.h"
#include "Flow/SkinPopup.h"
#include "Flow/SkinSelectionController.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Particles/ParticleSystem.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Progression/IQuantityQuest.h"
#include "Progression/Skin.h"
#include "Progression/SkinDatabase.h"
#include "Scenes/MenuScreens.h"
#include "Scenes/SkinSelection/SkinSelectionScene.h"
#include "Support/PlayableGame.h"

using namespace Zarnith;

namespace
{
// The test framework builds a new fixture for each test, so each starts with its own temporary
// folder and save. The screen is not opened by the fixture, which leaves room to unlock and select
// skins first.
class SkinSelectionTest : public ::testing::Test
{
protected:
    void Open() { m_screens.Open<SkinSelectionScene>(); }
    SkinSelectionController& Controller() { return *m_screens.Screen().FindComponent<SkinSelectionController>(); }
    // Tests also call this while the popup is hidden, to check that it stayed so; the lookup has
    // to find it then too.
    SkinPopup& Popup() { return *m_screens.Screen().FindComponent<SkinPopup>(true); }
    // Finds a tile by its object name, for example "Skin 3" for id 3, within the kind on show. The
    // result is null when no interactable button has that name.
    SkinButton* Button(int id)
    {
        Engine::Button* button = m_screens.FindButton("Skin " + std::to_string(id));
        return button != nullptr ? button->GetGameObject().GetComponent<SkinButton>() : nullptr;
    }
    // Counts only the active tiles. The spawned list also holds the spare ones hidden after a
    // switch to a shorter kind, so its size is not the number on show.
    int ShownButtons()
    {
        int shown = 0;
        for (SkinButton* button : Controller().SpawnedButtons())
            shown += button->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }
    std::string Text(const char* object)
    {
        return m_screens.Screen().Find(object)->GetComponentInChildren<Engine::Text>(true)->GetText();
    }
    std::size_t SkinCount(Skinnable kind) { return m_screens.Game().Resolve<SkinDatabase>().GetSkins(kind).size(); }
    // Returns the database's own object, so tests can compare addresses and tell two skins with
    // the same id but different kinds apart. The id must exist, as the lookup is dereferenced.
    const Skin& SkinOf(Skinnable kind, int id) { return *m_screens.Game().Resolve<SkinDatabase>().FindSkin(kind, id); }

    TestSupport::MenuScreens m_screens;
};
} // namespace

TEST_F(SkinSelectionTest, OpensOnTheEyesWithTheSelectedOneMarkedAndTheLockedOnesCovered)
{
    // Done before Open, so the screen has to pick up both the unlock and the selection from the
    // save when it builds its tiles.
    m_screens.Save().UnlockSkin(Skinnable::Eye, 3);
    m_screens.Save().SelectSkin(Skinnable::Eye, 3);
    Open();
    EXPECT_EQ(Controller().SkinCategory(), Skinnable::Eye);
    ASSERT_EQ(ShownButtons(), static_cast<int>(SkinCount(Skinnable::Eye)));
    // Two are unlocked: eye 0, which is available from the start, and eye 3 from above.
    EXPECT_EQ(Text("ProgressLabel"), "2/" + std::to_string(SkinCount(Skinnable::Eye)));
    // Ids are taken to run from 0 without gaps. Eye 0 is neither active nor locked, eye 3 is
    // active and not locked, and the others are locked.
    for (int id = 0; id < static_cast<int>(SkinCount(Skinnable::Eye)); ++id)
    {
        ASSERT_NE(Button(id), nullptr) << id;
        EXPECT_EQ(Button(id)->IsActive(), id == 3) << id;
        EXPECT_EQ(Button(id)->IsLocked(), id != 0 && id != 3) << id;
    }
    EXPECT_TRUE(m_screens.FindButton("Eye")->GetGameObject().GetComponent<SkinCategoryButton>()->IsToggled());
    EXPECT_FALSE(m_screens.FindButton("Thorn")->GetGameObject().GetComponent<SkinCategoryButton>()->IsToggled());
}

TEST_F(SkinSelectionTest, SwitchingKindsReusesTheButtonsAndHidesTheSpareOnes)
{
    // The test needs a longer list to switch away from. With as many thorns as eyes, no tile would
    // be spare and the hiding would go untested.
    ASSERT_GT(SkinCount(Skinnable::Eye), SkinCount(Skinnable::Thorn));
    Open();
    const std::size_t spawned = Controller().SpawnedButtons().size();
    ASSERT_TRUE(m_screens.Press("Thorn"));
    EXPECT_EQ(Controller().SkinCategory(), Skinnable::Thorn);
    EXPECT_EQ(ShownButtons(), static_cast<int>(SkinCount(Skinnable::Thorn)));
    EXPECT_EQ(Controller().SpawnedButtons().size(), spawned);
    // The same tile object now stands for a thorn. Comparing addresses catches a reused tile that
    // still holds the eye with id 1.
    EXPECT_EQ(Button(1)->Skin(), &SkinOf(Skinnable::Thorn, 1));
    EXPECT_EQ(Text("ProgressLabel"), "1/" + std::to_string(SkinCount(Skinnable::Thorn)));
    EXPECT_TRUE(m_screens.FindButton("Thorn")->GetGameObject().GetComponent<SkinCategoryButton>()->IsToggled());

    ASSERT_TRUE(m_screens.Press("Eye"));
    EXPECT_EQ(ShownButtons(), static_cast<int>(SkinCount(Skinnable::Eye)));
    // Going back shows the hidden tiles again instead of spawning more, so the number is unchanged
    // after both switches.
    EXPECT_EQ(Controller().SpawnedButtons().size(), spawned);
}

TEST_F(SkinSelectionTest, AnUnlockedSkinPressedBecomesTheSelectedOneInTheSave)
{
    m_screens.Save().UnlockSkin(Skinnable::Bonus, 2);
    Open();
    ASSERT_TRUE(m_screens.Press("Bonus"));
    ASSERT_TRUE(m_screens.Press("Skin 2"));
    EXPECT_EQ(m_screens.Save().GetSelectedSkinId(Skinnable::Bonus), 2);
    EXPECT_TRUE(Button(2)->IsActive());
    // Skin 0 was the selected one before the press, so its mark has to go as the new one appears.
    EXPECT_FALSE(Button(0)->IsActive());
    EXPECT_EQ(Controller().SelectedSkin(), &SkinOf(Skinnable::Bonus, 2));
    EXPECT_FALSE(Popup().IsVisible());
    // The other kinds keep their own selection.
    EXPECT_EQ(m_screens.Save().GetSelectedSkinId(Skinnable::Eye), 0);
}

TEST_F(SkinSelectionTest, AfterSwitchingKindsTheLastKindsSelectionDoesNotStandForTheNewOnes)
{
    // The save names a thorn that the list does not have, so no thorn is marked selected.
    m_screens.Save().UnlockSkin(Skinnable::Eye, 3);
    // Eye 3 is selected on purpose: it has the same id as the thorn pressed later. A selection
    // carried over from the eyes by id would make that press look like a repeat and be ignored.
    m_screens.Save().SelectSkin(Skinnable::Eye, 3);
    m_screens.Save().UnlockSkin(Skinnable::Thorn, 40);
    m_screens.Save().SelectSkin(Skinnable::Thorn, 40);
    m_screens.Save().UnlockSkin(Skinnable::Thorn, 3);
    Open();
    ASSERT_TRUE(m_screens.Press("Thorn"));
    // Null, and not the eye selected a moment ago: the switch has to drop the old kind's selection
    // even when it finds no new one.
    EXPECT_EQ(Controller().SelectedSkin(), nullptr);
    // Thorn 3 shares its id with the selected eye; it must still be selectable.
    ASSERT_TRUE(m_screens.Press("Skin 3"));
    EXPECT_EQ(m_screens.Save().GetSelectedSkinId(Skinnable::Thorn), 3);
    EXPECT_TRUE(Button(3)->IsActive());
}

TEST_F(SkinSelectionTest, ALockedSkinOpensThePopupWithTheLifetimeProgressOfItsQuest)
{
    Open();
    ASSERT_TRUE(m_screens.Press("Thorn"));
    const Skin& lifetime = SkinOf(Skinnable::Thorn, 1); // levels completed in all
    // Only a quest that counts towards a quantity can fill the progress row. The cast gives null
    // for other quests, and the assertion stops the test before quest is used.
    const auto* quest = dynamic_cast<const IQuantityQuest*>(lifetime.Quest());
    ASSERT_NE(quest, nullptr);

    ASSERT_TRUE(m_screens.Press("Skin 1"));
    m_screens.Settle();
    ASSERT_TRUE(Popup().IsVisible());
    EXPECT_EQ(Popup().Skin(), &lifetime);
    // Nothing has been completed in this new save, so the row starts at 0 and takes its target
    // from the quest itself.
    EXPECT_EQ(Text("ProgressRow"), "0 / " + std::to_string(quest->Quantity()));
    EXPECT_TRUE(m_screens.Screen().Find("ProgressRow")->ActiveSelf());
    // Pressing a locked skin must leave the selection in the save alone.
    EXPECT_EQ(m_screens.Save().GetSelectedSkinId(Skinnable::Thorn), 0);

    // Another locked skin pressed while the popup is up changes nothing.
    Controller().SelectSkin(SkinOf(Skinnable::Thorn, 2));
    // The controller is called directly above, as a press on a tile under the popup is not what is
    // tested. The popup must keep the skin it opened with.
    EXPECT_EQ(Popup().Skin(), &lifetime);

    ASSERT_TRUE(m_screens.Press("Cancel"));
    m_screens.Settle();
    EXPECT_FALSE(Popup().IsVisible());
    // A single run's feat has no progress to show.
    ASSERT_TRUE(m_screens.Press("Skin 2"));
    m_screens.Settle();
    EXPECT_EQ(Popup().Skin(), &SkinOf(Skinnable::Thorn, 2));
    EXPECT_FALSE(m_screens.Screen().Find("ProgressRow")->ActiveSelf());
}

TEST_F(SkinSelectionTest, TheSelectedSkinPressedAgainDoesNothing)
{
    Open();
    // Skin 0 is selected by default, so this press repeats the current choice.
    ASSERT_TRUE(m_screens.Press("Skin 0"));
    EXPECT_EQ(m_screens.Save().GetSelectedSkinId(Skinnable::Eye), 0);
    EXPECT_FALSE(Popup().IsVisible());
    EXPECT_TRUE(Button(0)->IsActive());
}

TEST_F(SkinSelectionTest, TheKindTogglesStartWithoutAnimationAndAnimateOnLaterChanges)
{
    Open();
    SkinCategoryButton& eye = *m_screens.FindButton("Eye")->GetGameObject().GetComponent<SkinCategoryButton>();
    SkinCategoryButton& thorn = *m_screens.FindButton("Thorn")->GetGameObject().GetComponent<SkinCategoryButton>();
    // Compared exactly, without waiting for an animation: the chosen kind must have its final
    // colour as soon as the screen is open.
    EXPECT_EQ(eye.Background().GetColor(), eye.DarkColor()); // chosen at once
    EXPECT_EQ(thorn.Background().GetColor(), thorn.LightColor());

    // Clicked directly instead of through Press, which would step two more frames and move the
    // sample taken further into the animation.
    m_screens.FindButton("Thorn")->Click();
    m_screens.Driver().Frames(3);
    EXPECT_NE(thorn.Background().GetColor(), thorn.DarkColor()); // on its way
    EXPECT_NE(thorn.GetTransform().LocalScale().x, 1.0f);        // the punch
    m_screens.Settle();
    // Adds up the differences of the four channels, since an animated colour may miss its target
    // by a rounding error. Channels off by 0.00002 each add up to 0.00008 and pass; 0.00003 each
    // gives 0.00012 and fails.
    const auto near = [](const Engine::Color& a, const Engine::Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) < 1e-4f;
    };
    EXPECT_TRUE(near(thorn.Background().GetColor(), thorn.DarkColor()));
    EXPECT_TRUE(near(eye.Background().GetColor(), eye.LightColor()));
    EXPECT_FLOAT_EQ(thorn.GetTransform().LocalScale().x, 1.0f);
}

// Choosing a skin draws the sparks of the other skin moments onto its tile; under reduced motion
// it does not, and the choice is made all the same.
TEST_F(SkinSelectionTest, ChoosingASkinPlaysTheBurstOnItsTileButNotUnderReducedMotion)
{
    m_screens.Save().UnlockSkin(Skinnable::Eye, 2);
    Open();
    // Gives 0 when the tile has no burst object, when that object has no particle system, and when
    // it is inactive. A tile that never played a burst and one whose burst is switched off
    // therefore read the same.
    const auto sparks = [this](int id) {
        Engine::GameObject* burst = TestSupport::Below(Button(id)->GetGameObject().GetTransform(), "Burst");
        const auto* particles = burst != nullptr ? burst->GetComponent<Engine::ParticleSystem>() : nullptr;
        return particles != nullptr && burst->ActiveInHierarchy() ? particles->ParticleCount() : 0;
    };
    EXPECT_EQ(sparks(0), 0);
    ASSERT_TRUE(m_screens.Press("Skin 2"));
    m_screens.Settle();
    EXPECT_TRUE(Button(2)->IsActive());
    // The particles outlast the settling time, so some are still alive to be counted here.
    EXPECT_GT(sparks(2), 0);

    // On for both the press and the settling, so a burst that started late would be caught as
    // well. It is a static preference and is turned off again before the checks.
    Preferences::SetReducedMotion(true);
    ASSERT_TRUE(m_screens.Press("Skin 0"));
    m_screens.Settle();
    Preferences::SetReducedMotion(false);
    EXPECT_EQ(m_screens.Save().GetSelectedSkinId(Skinnable::Eye), 0);
    EXPECT_EQ(sparks(0), 0);
}
