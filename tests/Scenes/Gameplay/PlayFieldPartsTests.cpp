#include <gtest/gtest.h>

#include "Gameplay/Core/Orbix.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Support/PlayableGame.h"
#include "Progression/SkinDatabase.h"
#include "Progression/SkinResolver.h"
#include "Scenes/Gameplay/AutoplayBot.h"

using namespace Zarnith;

// The bot's foresight agrees with the eye's own rule at rest, orientation by orientation.
TEST(AutoplayBot, KnowsWhichCornersTheEyeLetsIn)
{
    // TopRight, TopLeft, BottomLeft, BottomRight at 45, 135, 225 and 315 degrees.
    const bool open[4][4] = {{true, false, true, false},
                             {false, true, false, true},
                             {true, false, true, false},
                             {false, true, false, true}};
    const float corners[4] = {45.0f, 135.0f, 225.0f, 315.0f};
    for (int orientation = 0; orientation < 4; ++orientation)
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(AutoplayBot::IsOpenAt(orientation, corners[corner]), open[orientation][corner])
                << "orientation " << orientation << ", corner at " << corners[corner];
    EXPECT_TRUE(AutoplayBot::IsOpenAt(4, 45.0f)); // a whole turn later, as at rest
}

// The eye and its thorns wear the selected skins and change with the selection.
TEST(EyeSkinChanger, TheEyeFollowsTheSelectedSkin)
{
    TestSupport::PlayableGame game{GameLaunch{}};
    Engine::Container& world = *game.Game();
    SaveController& save = world.Resolve<SaveController>();
    const SkinDatabase& skins = world.Resolve<SkinDatabase>();
    auto* eye = game.GameplayScene().Find("Orbix")->GetComponent<Engine::SpriteRenderer>();
    auto* thorn = game.GameplayScene().Find("Thorn")->GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(eye->GetSprite(), nullptr);
    EXPECT_EQ(eye->GetSprite(), skins.GetSkins(Skinnable::Eye)[0].Sprite());
    EXPECT_EQ(thorn->GetSprite(), skins.GetSkins(Skinnable::Thorn)[0].Sprite());

    save.UnlockSkin(Skinnable::Eye, 2);
    save.SelectSkin(Skinnable::Eye, 2);
    EXPECT_EQ(eye->GetSprite(), skins.GetSkins(Skinnable::Eye)[2].Sprite());
    EXPECT_EQ(thorn->GetSprite(), skins.GetSkins(Skinnable::Thorn)[0].Sprite());
}

// Every kind has at least six skins, the default free and the others earned by a quest.
TEST(EyeSkinChanger, EveryKindHasSixSkinsToEarn)
{
    TestSupport::PlayableGame game{GameLaunch{}};
    const SkinDatabase& skins = game.Game()->Resolve<SkinDatabase>();
    for (Skinnable kind : {Skinnable::Eye, Skinnable::Bonus, Skinnable::Enemy, Skinnable::Thorn})
    {
        const std::vector<Skin>& list = skins.GetSkins(kind);
        ASSERT_GE(list.size(), 6u);
        EXPECT_EQ(list[0].Quest(), nullptr);
        for (std::size_t i = 1; i < list.size(); ++i)
        {
            EXPECT_EQ(list[i].Id(), static_cast<int>(i));
            EXPECT_NE(list[i].Quest(), nullptr) << list[i].Description();
            EXPECT_FALSE(list[i].Description().empty());
        }
    }
}
