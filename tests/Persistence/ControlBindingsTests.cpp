#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Persistence/ControlBindings.h"

using namespace Zarnith;
using Engine::KeyCode;

namespace
{
const std::string kDefaultPads[] = {" pad:A pad:X pad:Y pad:LeftShoulder pad:RightShoulder", " pad:B pad:Back",
                                    " pad:Start", " pad:RightStick"};
} // namespace

// The text names each action's keys; what it leaves out keeps its defaults, and it reads back
// from its own writing.
TEST(ControlBindings, ReadsTheActionsKeysAndWritesThemBack)
{
    const ControlBindings defaults = ControlBindings::Defaults();
    EXPECT_TRUE(defaults.Has(ControlAction::Tap, KeyCode::A));
    EXPECT_FALSE(defaults.Has(ControlAction::Tap, KeyCode::R));
    EXPECT_TRUE(defaults.Has(ControlAction::Restart, KeyCode::R));
    EXPECT_TRUE(defaults.Has(ControlAction::Pause, KeyCode::Pause));
    EXPECT_TRUE(defaults.Has(ControlAction::Back, KeyCode::Escape));
    EXPECT_EQ(ControlBindings::Parse("").Format(), defaults.Format());

    const ControlBindings chosen = ControlBindings::Parse(" tap = K L 5 ;restart=T;");
    EXPECT_EQ(chosen.Format(), "tap=K L 5" + kDefaultPads[0] + "; back=Escape" + kDefaultPads[1] +
                                   "; pause=Pause" + kDefaultPads[2] + "; restart=T" + kDefaultPads[3]);
    EXPECT_FALSE(chosen.Has(ControlAction::Tap, KeyCode::A));
    EXPECT_TRUE(chosen.Has(ControlAction::Tap, KeyCode::Alpha5));
    EXPECT_EQ(ControlBindings::Parse(chosen.Format()).Format(), chosen.Format());
    // An action with no keys is the player's choice too.
    EXPECT_EQ(ControlBindings::Parse("pause=").Keys(ControlAction::Pause), std::vector<KeyCode>{KeyCode::PadStart});
    EXPECT_TRUE(ControlBindings::Parse("pause=pad:none").Keys(ControlAction::Pause).empty());
}

// A text written before the pad buttons and back could be bound reads as it did: the keys it names,
// and each action's pad buttons as a pad played then.
TEST(ControlBindings, ATextWithoutPadsReadsAsBefore)
{
    const struct
    {
        const char* text;
        const char* keys[4];
    } cases[] = {
        {"tap=A B C; pause=Pause; restart=R", {"A B C", "Escape", "Pause", "R"}},
        {"tap=; pause=; restart=R 1 A", {"", "Escape", "", "R 1 A"}},
        {"tap=K L 5; restart=T", {"K L 5", "Escape", "Pause", "T"}},
    };
    for (const auto& c : cases)
    {
        const ControlBindings read = ControlBindings::Parse(c.text);
        std::string expected;
        for (std::size_t i = 0; i < ControlBindings::kActions; ++i)
        {
            const auto action = static_cast<ControlAction>(i);
            expected += std::string(i == 0 ? "" : "; ") + ControlBindings::NameOf(action) + "=" + c.keys[i] +
                        (c.keys[i][0] == '\0' ? kDefaultPads[i].substr(1) : kDefaultPads[i]);
        }
        EXPECT_EQ(read.Format(), expected) << c.text;
    }
}

// Pad buttons are named "pad:" and a button, in any case; an action that names one has only those.
TEST(ControlBindings, PadButtonsAreBoundByName)
{
    const ControlBindings chosen =
        ControlBindings::Parse("tap=A pad:paddle1 pad:a; back=Backspace Escape pad:none; restart=R pad:LeftStick");
    EXPECT_EQ(chosen.Keys(ControlAction::Tap), (std::vector<KeyCode>{KeyCode::A, KeyCode::PadPaddle1, KeyCode::PadA}));
    EXPECT_EQ(chosen.Keys(ControlAction::Back), (std::vector<KeyCode>{KeyCode::Backspace, KeyCode::Escape}));
    EXPECT_EQ(chosen.Format(), "tap=A pad:Paddle1 pad:A; back=Backspace Escape pad:none; pause=Pause pad:Start; "
                               "restart=R pad:LeftStick");
    EXPECT_EQ(ControlBindings::Parse(chosen.Format()).Format(), chosen.Format());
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
        {"tap=Escape", "Escape is bound to both tap and back"},
        {"tap=A pad:B", "pad:B is bound to both tap and back"},
        // Defaults count for pads too: restart without pads keeps the right stick.
        {"tap=A pad:RightStick", "pad:RightStick is bound to both tap and restart"},
        {"tap=pad:dpup", "\"pad:dpup\" is no key"},
        {"tap=pad:", "\"pad:\" is no key"},
        {"tap=pad:A pad:none", "names pad buttons and pad:none"},
        {"back=pad:B", "back has no key of the keyboard"},
        {"back=", "back has no key of the keyboard"},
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

// A key or a pad button goes to one action only: another action's is refused with the message to
// show, and cleared first it binds; keys the controls do not take are refused too.
TEST(ControlBindings, AKeyBoundElsewhereIsRefused)
{
    ControlBindings bindings = ControlBindings::Defaults();
    EXPECT_EQ(bindings.Bind(ControlAction::Restart, KeyCode::A), std::optional<std::string>("A is already bound to tap"));
    EXPECT_EQ(bindings.Bind(ControlAction::Tap, KeyCode::PadB), std::optional<std::string>("pad:B is already bound to back"));
    EXPECT_EQ(bindings.Bind(ControlAction::Restart, KeyCode::Space),
              std::optional<std::string>("Only letters, digits, Escape, Backspace, Pause and a pad's buttons can be bound"));
    EXPECT_EQ(bindings.Bind(ControlAction::Restart, KeyCode::Alpha1), std::nullopt);
    EXPECT_EQ(bindings.Bind(ControlAction::Restart, KeyCode::PadPaddle2), std::nullopt);
    EXPECT_EQ(bindings.Clear(ControlAction::Tap), "Nothing will tap");
    EXPECT_EQ(bindings.Bind(ControlAction::Restart, KeyCode::A), std::nullopt);
    EXPECT_EQ(bindings.Format(),
              "tap=pad:none; back=Escape pad:B pad:Back; pause=Pause pad:Start; restart=R pad:RightStick 1 pad:Paddle2 A");
    EXPECT_EQ(bindings.KeysText(ControlAction::Tap), "none");
}

// Back never loses its last key of the keyboard: Clear keeps the one given last, and a lone key
// is refused, so a player cannot lock themselves out of the menus.
TEST(ControlBindings, BackKeepsAKey)
{
    ControlBindings bindings = ControlBindings::Defaults();
    EXPECT_EQ(bindings.Bind(ControlAction::Back, KeyCode::Backspace), std::nullopt);
    EXPECT_EQ(bindings.Bind(ControlAction::Back, KeyCode::PadY), std::optional<std::string>("pad:Y is already bound to tap"));
    EXPECT_EQ(bindings.Clear(ControlAction::Back), "Only Backspace goes back: back needs a key");
    EXPECT_EQ(bindings.Keys(ControlAction::Back), std::vector<KeyCode>{KeyCode::Backspace});
    EXPECT_EQ(bindings.Clear(ControlAction::Back), "Back needs a key: add another, then Clear");
    EXPECT_EQ(bindings.Keys(ControlAction::Back), std::vector<KeyCode>{KeyCode::Backspace});
    EXPECT_EQ(ControlBindings::Parse(bindings.Format()).Format(), bindings.Format());
}
