#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Persistence/ControlBindings.h"

using namespace Zarnith;
using Engine::KeyCode;

// The text names each action's keys; what it leaves out keeps its defaults, and it reads back
// from its own writing.
TEST(ControlBindings, ReadsTheActionsKeysAndWritesThemBack)
{
    const ControlBindings defaults = ControlBindings::Defaults();
    EXPECT_TRUE(defaults.Has(ControlAction::Tap, KeyCode::A));
    EXPECT_FALSE(defaults.Has(ControlAction::Tap, KeyCode::R));
    EXPECT_TRUE(defaults.Has(ControlAction::Restart, KeyCode::R));
    EXPECT_TRUE(defaults.Has(ControlAction::Pause, KeyCode::Pause));
    EXPECT_EQ(ControlBindings::Parse("").Format(), defaults.Format());

    const ControlBindings chosen = ControlBindings::Parse(" tap = K L 5 ;restart=T;");
    EXPECT_EQ(chosen.Format(), "tap=K L 5; pause=Pause; restart=T");
    EXPECT_FALSE(chosen.Has(ControlAction::Tap, KeyCode::A));
    EXPECT_TRUE(chosen.Has(ControlAction::Tap, KeyCode::Alpha5));
    EXPECT_EQ(ControlBindings::Parse(chosen.Format()).Format(), chosen.Format());
    // An action with no keys is the player's choice too.
    EXPECT_TRUE(ControlBindings::Parse("pause=").Keys(ControlAction::Pause).empty());
}

TEST(ControlBindings, DamagedTextIsRefusedWithTheReason)
{
    const struct
    {
        std::string text;
        const char* message;
    } cases[] = {
        {"tap A", "is no action=keys"},
        {"jump=A", "\"jump\" is no action"},
        {"tap=Space", "\"Space\" is no key"},
        {"tap=a", "\"a\" is no key"},
        {"tap=A; tap=B", "named twice"},
        {"tap=A R", "R is bound to both tap and restart"},
        {"tap=A; pause=T; restart=T", "T is bound to both pause and restart"},
        // The default taps are every letter but R: another action's letter must leave them first.
        {"restart=T", "T is bound to both tap and restart"},
        {std::string(5000, ' '), "longer than 4096"},
    };
    for (const auto& c : cases)
    {
        try
        {
            ControlBindings::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

// A key goes to one action only: another action's key is refused with the message to show, and
// cleared first it binds; keys the controls do not take are refused too.
TEST(ControlBindings, AKeyBoundElsewhereIsRefused)
{
    ControlBindings bindings = ControlBindings::Defaults();
    EXPECT_EQ(bindings.Bind(ControlAction::Restart, KeyCode::A), std::optional<std::string>("A is already bound to tap"));
    EXPECT_EQ(bindings.Bind(ControlAction::Restart, KeyCode::Space),
              std::optional<std::string>("Only letters, digits and Pause can be bound"));
    EXPECT_EQ(bindings.Bind(ControlAction::Restart, KeyCode::Alpha1), std::nullopt);
    bindings.Clear(ControlAction::Tap);
    EXPECT_EQ(bindings.Bind(ControlAction::Restart, KeyCode::A), std::nullopt);
    EXPECT_EQ(bindings.Format(), "tap=; pause=Pause; restart=R 1 A");
    EXPECT_EQ(bindings.KeysText(ControlAction::Tap), "none");
}
