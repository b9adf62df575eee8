/*
 * Gives one progress bar a series of values and checks that the label changes at once while the
 * fill slides to current divided by total.
 */
#include <gtest/gtest.h>

#include "Flow/ProgressBar.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/Engine/UI/UiTestScene.h"

using namespace Zarnith;

TEST(ProgressBar, ShowsCurrentOverTotalAndSlidesTheFillToTheirRatio)
{
    TestSupport::UiTestScene ui;
    Engine::Text& label = ui.Root().GetGameObject().AddComponent<Engine::Text>();
    Engine::UiImage& fill = Engine::UiFactory::CreateImage(ui.Scene(), "Fill", ui.Root(), {100, 10}, {1, 1, 1, 1});
    // Starts empty, so the first case has to move the fill.
    fill.SetFillAmount(0.0f);
    AnimationSettings settings;
    auto& bar = ui.Root().GetGameObject().AddComponent<ProgressBar>(label, fill);
    bar.Initialize(settings);

    struct Case
    {
        int current, total;
        const char* text;
        float fill;
    };
    // A total of 0 has nothing to divide by: the bar stays empty.
    for (const Case& c : {Case{3, 24, "3/24", 0.125f}, Case{24, 24, "24/24", 1.0f}, Case{0, 0, "0/0", 0.0f},
                          Case{2, 0, "2/0", 0.0f}, Case{1, 4, "1/4", 0.25f}})
    {
        // The cases share the bar, so each slide starts where the last ended: 3/24 rises from 0 to
        // 0.125, and 0/0 has to come back down from 1.
        bar.SetProgress(c.current, c.total);
        EXPECT_EQ(label.GetText(), c.text);
        ui.Driver().Frame();
        // Outlasts the slide by 0.05 s, so the end value is compared and not a point on the way.
        ui.Driver().RunFor(settings.ButtonSelectionDuration + 0.05);
        EXPECT_FLOAT_EQ(fill.FillAmount(), c.fill) << c.text;
    }
}
