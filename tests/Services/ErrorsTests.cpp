/*
 * Follows errors from where they arise to the popup. ErrorSystem turns failed daily logins and
 * failed saves into entries of the ErrorsToShow queue, and ErrorsHelper takes them out one at a
 * time and shows each in a Popup. The queue is the only link between the two halves, so each is
 * tested with a queue of its own. Showing needs frames: a test asks for a pass, runs the driver
 * and then looks at the popup and the recorded errors.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "Flow/Popup.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Text.h"
#include "Scenes/Common/PopupLayout.h"
#include "Services/ErrorSystem.h"
#include "Flow/ErrorsHelper.h"
#include "Services/ErrorsToShow.h"
#include "Services/LoginChecker.h"
#include "Services/OnlineServicesFixture.h"
#include "Support/FrameDriver.h"

using namespace Zarnith;

namespace
{
const GameError kFirst{"First", "one"};
const GameError kSecond{"Second", "two"};

TEST(ErrorsToShow, KeepsOrderAndQueuesAnErrorThatIsAlreadyWaitingOnce)
{
    ErrorsToShow errors;
    errors.Enqueue(kFirst);
    errors.Enqueue(kSecond);
    // A separate object with the same title and message: errors are compared by content, so the
    // queue still holds two.
    errors.Enqueue(GameError(kFirst.Title(), kFirst.Message()));
    EXPECT_EQ(errors.Count(), 2);
    EXPECT_EQ(errors.Dequeue(), kFirst);
    errors.Enqueue(kFirst); // no longer waiting: queued again
    EXPECT_EQ(errors.Dequeue(), kSecond);
    EXPECT_EQ(errors.Dequeue(), kFirst);
    EXPECT_FALSE(errors.HasErrors());
    // Taking from an empty queue throws, so callers have to look at HasErrors or Count first.
    EXPECT_THROW(errors.Dequeue(), std::logic_error);
}

// Builds a real popup in a scene and records what the helper reports through ErrorShown, so tests
// can check the order of errors as well as the text on screen.
class ErrorsHelperTest : public ::testing::Test
{
protected:
    ErrorsHelperTest()
    {
        parts = PopupLayout::Build(scene, "ErrorPopup");
        popup = &parts.root->AddComponent<Popup>();
        PopupLayout::Attach(*popup, parts);
        popup->SetLabels(*parts.title, *parts.message);
        helper = std::make_unique<ErrorsHelper>(errors, *popup);
        helper->ErrorShown.Add([this](const GameError& error) { shown.push_back(error); });
    }
    // The destructor's body runs before the members are destroyed, so the scene with the popup is
    // unloaded while the driver that owns it still exists.
    ~ErrorsHelperTest() override { driver.App().GetSceneManager().UnloadAllNow(); }

    // The main menu's way: a pass asked for on every frame.
    void FramesAskingEachTime(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            helper->ShowErrors();
            driver.Frame();
        }
    }
    // The frames after Hide give the popup time to go and the next pass time to open the following
    // error, so a test sees the next state as soon as this returns.
    void Close()
    {
        popup->Hide();
        FramesAskingEachTime(30);
    }

    TestSupport::FrameDriver driver;
    // Initialised from driver, which therefore has to be declared before it.
    Engine::Scene& scene = driver.App().GetSceneManager().CreateScene("Game");
    PopupLayout::Parts parts;
    Popup* popup = nullptr;
    ErrorsToShow errors;
    std::unique_ptr<ErrorsHelper> helper;
    std::vector<GameError> shown;
};

TEST_F(ErrorsHelperTest, OneErrorAtATimeEachOnceNoneLostWhenAskedEveryFrame)
{
    errors.Enqueue(kFirst);
    errors.Enqueue(kSecond);
    FramesAskingEachTime(60);
    ASSERT_EQ(shown, std::vector<GameError>{kFirst});
    EXPECT_EQ(parts.title->GetText(), "First") << "a later pass must not overwrite the visible error";
    EXPECT_EQ(parts.message->GetText(), "one");

    // The visible error has already left the queue, so it does not count as waiting and is
    // accepted again. The order becomes First, Second, First, and the third Close finds nothing
    // more to show.
    errors.Enqueue(kFirst); // the same error again while it is on screen: it comes once more
    Close();
    EXPECT_EQ(shown, (std::vector<GameError>{kFirst, kSecond}));
    EXPECT_EQ(parts.title->GetText(), "Second");
    Close();
    Close();
    EXPECT_EQ(shown, (std::vector<GameError>{kFirst, kSecond, kFirst}));
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_FALSE(helper->IsShowing());
}

// While a run is played no error opens over it; the waiting ones come once it is over.
TEST_F(ErrorsHelperTest, NoErrorOpensWhileARunIsInPlay)
{
    bool inPlay = true;
    // The condition is asked again on later passes: changing the captured variable is enough to
    // release the waiting error, without setting a new hold.
    helper->SetHoldWhile([&inPlay] { return inPlay; });
    errors.Enqueue(kFirst);
    FramesAskingEachTime(60);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(popup->IsVisible());
    inPlay = false;
    FramesAskingEachTime(2);
    EXPECT_EQ(shown, std::vector<GameError>{kFirst});
    EXPECT_TRUE(popup->IsVisible());
}

TEST_F(ErrorsHelperTest, AnAwaitedPassWaitsForTheOneUnderWayAndAMessageOnScreenStays)
{
    popup->Show("Error", "someone else's message");
    driver.Frames(30);
    errors.Enqueue(kFirst);
    // This pass finds the popup taken and waits with kFirst. The awaited call below does not
    // finish when the foreign message closes, because kFirst then opens; only the second Close
    // sets done.
    helper->ShowErrors();
    bool done = false;
    [](ErrorsHelper& helper, bool& done) -> Engine::Task<> {
        co_await helper.ShowErrorsAsync();
        done = true;
    }(*helper, done);
    driver.Frames(30);
    EXPECT_EQ(parts.message->GetText(), "someone else's message");
    EXPECT_TRUE(shown.empty());
    Close();
    EXPECT_EQ(shown, std::vector<GameError>{kFirst});
    EXPECT_FALSE(done);
    Close();
    EXPECT_TRUE(done);
}

// The services fixture is a base class, so save is built before the members below, which take it
// in their constructors. The system comes last because it needs both the queue and the checker.
class ErrorSystemTest : public ::testing::Test, protected TestSupport::OnlineServicesFixture
{
protected:
    LoginChecker checker{save};
    ErrorsToShow errors;
    ErrorSystem system{errors, checker, save};
};

TEST_F(ErrorSystemTest, AFailedDailyLoginIsOneErrorWhileItWaits)
{
    checker.DailyLoginFailed.Raise();
    checker.DailyLoginFailed.Raise();
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(errors.Dequeue(), GameError::DailyLoginError);
    EXPECT_EQ(GameError::DailyLoginError.Message(), "Daily login failed, please check your connectivity");
}

TEST_F(ErrorSystemTest, ProgressThatCannotBeSavedIsShownOncePerStreakOfFailures)
{
    // Writes out what is pending before failures are switched on, so that the first failed write
    // belongs to the login at 10.
    save.Flush();
    files.SetFailureInjector([](Engine::WriteStep step) { return step == Engine::WriteStep::WriteData; });
    save.LogInAt(10);
    save.Flush();
    save.LogInAt(20);
    save.Flush();
    ASSERT_EQ(errors.Count(), 1);
    const GameError error = errors.Dequeue();
    EXPECT_EQ(error.Title(), "Progress not saved");
    EXPECT_TRUE(error.Message().starts_with("Progress could not be saved: ")) << error.Message();
    EXPECT_GT(error.Message().size(), std::string("Progress could not be saved: ").size());

    // The queue was emptied above, so its rule against duplicates cannot be what keeps this third
    // failure quiet; the system itself remembers the streak. The successful save at 40 ends it,
    // and the failure at 50 is queued again.
    save.LogInAt(30);
    save.Flush();
    EXPECT_FALSE(errors.HasErrors()) << "the same streak";
    files.SetFailureInjector({});
    save.LogInAt(40);
    save.Flush();
    files.SetFailureInjector([](Engine::WriteStep step) { return step == Engine::WriteStep::WriteData; });
    save.LogInAt(50);
    save.Flush();
    EXPECT_EQ(errors.Count(), 1) << "a new streak after a save that was written";
}
TEST_F(ErrorSystemTest, ASaveThatCouldNotBeReadAtStartIsShownToo)
{
    save.Flush();
    // The injector returns an error number for the file named Save and 0, meaning no failure, for
    // others. It must be in place before the controller is built, and the system is created after
    // that, so it has to pick up a failure that has already happened.
    files.SetReadFailureInjector([](const std::filesystem::path& path) { return path.filename() == "Save" ? EIO : 0; });
    Zarnith::SaveController unreadable{manager};
    ErrorsToShow shown;
    const ErrorSystem later{shown, checker, unreadable};
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_NE(shown.Dequeue().Message().find(std::strerror(EIO)), std::string::npos);
    files.SetReadFailureInjector({});
}
} // namespace
