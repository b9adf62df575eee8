/*
 * Checks that a text finds the link under a screen point from its laid-out characters, and that
 * without a font it neither finds a link nor draws. Both tests build a scene, add a text to a 600
 * by 100 rectangle and run one frame before asking, so that the answers rest on a finished layout.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/UI/Text.h"
#include "Support/FixedAdvanceFont.h"
#include "Platform/Engine/UI/UiTestScene.h"

using namespace Engine;

TEST(UiText, LinkAtAnswersFromTheLayoutAtAnyCanvasScale)
{
    struct Case
    {
        int width, height;
        float scale;
    };
    for (const Case& c : {Case{1080, 1920, 1.0f}, Case{540, 960, 0.5f}})
    {
        SCOPED_TRACE(c.width);
        TestSupport::UiTestScene ui;
        TestSupport::FixedAdvanceFont font;
        ui.Driver().App().GetService<Renderer>().SetTextRenderer(&font);
        ui.Driver().App().SetScreenSize(c.width, c.height);
        Text& text = UiFactory::CreateRect(ui.Scene(), "Text", ui.Root(), {600, 100}).GetGameObject().AddComponent<Text>();
        // Tags take no width, so "Go " covers offsets 0 to 60 and "here" covers 60 to 140; offset
        // 70 is inside the link and offset 30 is not.
        text.SetText("Go <link=\"site\">here</link> now");
        text.SetFontSize(40);
        text.SetAlignment(TextAlignment::Left);
        text.SetVerticalAlignment(VerticalAlignment::Top);
        ui.Driver().Frame();

        // The rectangle's top-left is canvas (240, 1010); each character is 20 canvas units wide.
        const auto at = [&](float canvasX, float canvasY) { return ui.Canvas().CanvasToScreen({canvasX, canvasY}); };
        const std::string* link = text.LinkAt(at(240 + 70, 1000));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(*link, "site");
        EXPECT_EQ(text.LinkAt(at(240 + 30, 1000)), nullptr); // on "Go"
        EXPECT_EQ(text.LinkAt(at(240 + 150, 1000)), nullptr); // on "now"
        EXPECT_EQ(text.LinkAt(at(240 + 70, 900)), nullptr); // below the line
    }
}

TEST(UiText, NoFontMeansNoLinkAndNoDrawing)
{
    TestSupport::UiTestScene ui;
    Text& text = UiFactory::CreateRect(ui.Scene(), "Text", ui.Root(), {600, 100}).GetGameObject().AddComponent<Text>();
    text.SetText("<link=\"a\">all link</link>");
    ui.Driver().Frame();
    // This is the middle of the rectangle, so the null answer comes from having no font and not
    // from a point that misses the text.
    EXPECT_EQ(text.LinkAt({540, 960}), nullptr);
    EXPECT_TRUE(ui.Driver().App().GetService<Renderer>().LastList().Commands().empty());
}
