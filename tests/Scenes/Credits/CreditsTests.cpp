/*
 * Drives the credits screen by named button presses and checks two things: the consent dialog with
 * its stored answer, and the links inside the credits text. The fixture opens the screen and
 * counts consent notifications, so a test can tell a real change of the answer from a repeated
 * one. The dialog is looked up in the Game scene, not on the credits screen, and presses that open
 * or close it are followed by Settle before its visibility is read. Opened addresses are observed
 * as info lines in the log.
 */
#include <gtest/gtest.h>

#include "Flow/DataConsentPopup.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Text.h"
#include "Scenes/Credits/CreditsScene.h"
#include "Scenes/MenuScreens.h"
#include "Support/FixedAdvanceFont.h"

using namespace Zarnith;

namespace
{
class CreditsTest : public ::testing::Test
{
protected:
    CreditsTest()
    {
        // The font goes in before the screen opens, so that the credits text is measured with
        // fixed advances from its first layout on.
        m_screens.Driver().App().GetService<Engine::Renderer>().SetTextRenderer(&m_font);
        m_screens.Open<CreditsScene>();
        m_consentChanged = Preferences::DataConsentChanged.Add([this] { ++m_changes; });
    }
    // The event is static and its handler captures this fixture, so it has to be removed here;
    // otherwise a change made in a later test would increment a counter that no longer exists.
    ~CreditsTest() override { Preferences::DataConsentChanged.Remove(m_consentChanged); }

    // The argument true lets the search find the popup while it is hidden, which Answer relies on
    // when it checks that the dialog has closed.
    DataConsentPopup& Consent() { return *m_screens.GameScene().FindComponent<DataConsentPopup>(true); }
    bool MarkShown(const char* button)
    {
        // Only direct children are searched, and ActiveSelf reads the mark's own switch, whatever
        // its parents' state.
        for (Engine::Transform* child : m_screens.GameScene().Find(button)->GetTransform().Children())
            if (child->GetGameObject().Name() == "Checkmark")
                return child->GetGameObject().ActiveSelf();
        // A missing mark fails the test here, so an EXPECT_FALSE on the returned value cannot pass
        // just because the button has none.
        ADD_FAILURE() << button << " has no check mark";
        return false;
    }
    // Expects the dialog to be closed and leaves it closed. A failed ASSERT returns from this
    // helper only; the calling test carries on with its own checks.
    void Answer(const char* button)
    {
        ASSERT_TRUE(m_screens.Press("PrivacyPolicy"));
        m_screens.Settle();
        ASSERT_TRUE(Consent().IsVisible());
        ASSERT_TRUE(m_screens.Press(button));
        m_screens.Settle();
        EXPECT_FALSE(Consent().IsVisible());
    }

    TestSupport::MenuScreens m_screens;
    TestSupport::FixedAdvanceFont m_font;
    Moltrask::EventToken m_consentChanged;
    int m_changes = 0;
};
} // namespace

TEST_F(CreditsTest, ThePrivacyButtonAsksForConsentAndKeepsTheAnswer)
{
    // The first answer must differ from the stored one to count as a change: Unset to Accepted
    // makes 1, Accepted again stays at 1, Declined makes 2.
    ASSERT_EQ(Preferences::DataConsent(), DataConsent::Unset);
    Answer("Accept");
    EXPECT_EQ(Preferences::DataConsent(), DataConsent::Accepted);
    EXPECT_TRUE(Consent().ChoiceMade());
    EXPECT_EQ(m_changes, 1);

    // Shown again, it marks the stored answer; the same answer again changes nothing.
    ASSERT_TRUE(m_screens.Press("PrivacyPolicy"));
    m_screens.Settle();
    EXPECT_TRUE(MarkShown("Accept"));
    EXPECT_FALSE(MarkShown("Decline"));
    ASSERT_TRUE(m_screens.Press("Accept"));
    m_screens.Settle();
    EXPECT_EQ(m_changes, 1);

    Answer("Decline");
    EXPECT_EQ(Preferences::DataConsent(), DataConsent::Declined);
    EXPECT_EQ(m_changes, 2);
}

TEST_F(CreditsTest, ClosedWithTheBackKeyTheConsentStaysAndHelpOnlyLogsTheAddressHeadless)
{
    ASSERT_TRUE(m_screens.Press("PrivacyPolicy"));
    m_screens.Settle();
    EXPECT_FALSE(MarkShown("Accept"));
    EXPECT_FALSE(MarkShown("Decline"));
    Engine::LogCapture log;
    ASSERT_TRUE(m_screens.Press("Help"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "Open URL: https://zarnith.example/privacy"));
    EXPECT_TRUE(Consent().IsVisible());

    // The dialog's back handler is on top of the screen's.
    EXPECT_TRUE(Moltrask::BackButtonUtility::Press());
    m_screens.Settle();
    EXPECT_FALSE(Consent().IsVisible());
    EXPECT_EQ(Preferences::DataConsent(), DataConsent::Unset);
    EXPECT_EQ(m_screens.Controller().Activity(), GameActivity::None);
    // None above shows that the first press stopped at the dialog; with the dialog gone, the
    // second one reaches the screen and leads to the main menu.
    EXPECT_TRUE(Moltrask::BackButtonUtility::Press());
    EXPECT_EQ(m_screens.Controller().Activity(), GameActivity::MainMenu);
}

TEST_F(CreditsTest, APressOnALinkOfTheTextOpensItsAddressAndBesideTheLinksNothing)
{
    Engine::Text& text = *m_screens.Screen().Find("CreditsText")->GetComponent<Engine::Text>();
    Engine::Canvas& canvas = *Engine::Canvas::Of(text.GetTransform());
    const Engine::Rect area = canvas.ScreenRect(text.GetRectTransform());
    // A negative x means "not found yet". The text is probed every 2 units; the break leaves the
    // inner loop only, and the outer one then ends by its own condition on x.
    Engine::Vector2 onLink{-1, -1};
    for (float y = area.y; y < area.YMax() && onLink.x < 0; y += 2)
        for (float x = area.x; x < area.XMax(); x += 2)
            if (const std::string* link = text.LinkAt({x, y}); link && *link == "https://www.libsdl.org/")
            {
                onLink = {x, y};
                break;
            }
    ASSERT_GE(onLink.x, 0) << "no link found in the credits";
    Engine::LogCapture log;
    auto& input = m_screens.Driver().App().GetInput();
    // Press and release are queued at the same point and handled within one frame, which makes
    // them a click.
    input.QueuePointerDown(onLink);
    input.QueuePointerUp(onLink);
    m_screens.Driver().Frame();
    EXPECT_TRUE(log.Contains(Engine::LogType::Info, "Open URL: https://www.libsdl.org/"));
    // A point 2 units inside the corner lies beside the links, so the count below must stay at the
    // one line the first click logged.
    input.QueuePointerDown({area.x + 2, area.y + 2});
    input.QueuePointerUp({area.x + 2, area.y + 2});
    m_screens.Driver().Frame();
    EXPECT_EQ(log.Count(Engine::LogType::Info), 1u);
}
