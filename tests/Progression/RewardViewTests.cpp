/*
 * Checks the view that presents newly unlocked skins one after another while game time stands
 * still. Unlocks on the save fill a queue in the view; enabling its object or calling ShowNextSkin
 * takes the next skin from it. When the queue is empty the view hides itself, lets time run again
 * and raises NoRewardsLeft. The fixture counts both events, so the tests can tell a skin shown
 * once from one shown twice.
 */
#include <gtest/gtest.h>

#include "Progression/RewardView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Progression/ProgressionFixture.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;

namespace
{
struct RunningApplication
{
    TestSupport::FrameDriver m_driver;
};

// Bases are built from left to right and before the members, so the application runs before the
// save, the scene and the view exist, and it is the last of them to go.
class RewardViewTest : public ::testing::Test, protected RunningApplication, protected TestSupport::ProgressionFixture
{
protected:
    RewardViewTest()
    {
        // Two conditions make three skins of each kind, with ids 0 to 2.
        for (Skinnable kind : kAllSkinnables)
            AddSkins(kind, {nullptr, nullptr});
        Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(m_scene, "Hud");
        Engine::UiImage& image = Engine::UiFactory::CreateImage(m_scene, "Reward", canvas.Root(), {200, 200}, {1, 1, 1, 1});
        m_object = &image.GetGameObject();
        // Switched off before the view is added, so that the first time it is enabled is the
        // test's own doing.
        m_object->SetActive(false);
        m_view = &m_object->AddComponent<RewardView>(image);
        m_view->Initialize(m_save, m_database);
        m_view->RewardShown.Add([this] { ++m_shown; });
        m_view->NoRewardsLeft.Add([this] { ++m_noneLeft; });
        m_image = &image;
    }

    // Must stay above m_scene, which is created from it.
    Engine::SceneManager m_scenes;
    Engine::Scene& m_scene = m_scenes.CreateScene("Gameplay");
    Engine::GameObject* m_object = nullptr;
    RewardView* m_view = nullptr;
    Engine::UiImage* m_image = nullptr;
    int m_shown = 0, m_noneLeft = 0;
};
} // namespace

TEST_F(RewardViewTest, ShowsEachUnlockedSkinWithTimeFrozen)
{
    m_save.UnlockSkin(Skinnable::Thorn, 2);
    m_save.UnlockSkin(Skinnable::Eye, 7); // no such skin: not queued
    m_save.UnlockSkin(Skinnable::Bonus, 1);
    EXPECT_EQ(m_view->WaitingCount(), 2);

    m_object->SetActive(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(m_image->GetSprite()->Name(), "Thorn2");
    m_view->ShowNextSkin();
    EXPECT_EQ(m_image->GetSprite()->Name(), "Bonus1");
    EXPECT_EQ(m_shown, 2);
    // The queue is empty now, so this call closes the view instead of showing a third picture.
    m_view->ShowNextSkin();
    EXPECT_FALSE(m_object->ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(m_noneLeft, 1);
    EXPECT_EQ(m_view->WaitingCount(), 0);
}

TEST_F(RewardViewTest, EnabledWithNothingToShowItHidesAtOnce)
{
    m_object->SetActive(true);
    EXPECT_FALSE(m_object->ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(m_noneLeft, 1);
    EXPECT_EQ(m_shown, 0);
}

TEST_F(RewardViewTest, AskedForTheNextSkinWhileHiddenItShowsEachSkinOnce)
{
    m_save.UnlockSkin(Skinnable::Thorn, 1);
    m_save.UnlockSkin(Skinnable::Bonus, 1);
    m_save.UnlockSkin(Skinnable::Enemy, 2);

    // The call has to enable the object, and enabling shows a skin by itself. A count of 1 with
    // Thorn1 on screen proves that the two together do not use up two skins.
    m_view->ShowNextSkin();
    EXPECT_TRUE(m_object->ActiveSelf());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(m_image->GetSprite()->Name(), "Thorn1");
    EXPECT_EQ(m_shown, 1);
    m_view->ShowNextSkin();
    EXPECT_EQ(m_image->GetSprite()->Name(), "Bonus1");
    m_view->ShowNextSkin();
    EXPECT_EQ(m_image->GetSprite()->Name(), "Enemy2");
    EXPECT_EQ(m_shown, 3);
    m_view->ShowNextSkin();
    EXPECT_FALSE(m_object->ActiveSelf());
    EXPECT_EQ(m_noneLeft, 1);
}
