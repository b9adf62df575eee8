#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/UI/DimLayer.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Platform/Engine/UI/UiTestScene.h"

using namespace Engine;

namespace
{
const Color kDim(0.0f, 0.0f, 0.1f, 0.7f);

// A dim over the whole 540 x 960 window (canvas units are twice its pixels) and a 400 x 300
// panel in the middle, corners of radius 20.
struct DimOverPanel
{
    DimOverPanel()
    {
        ui.Driver().App().SetScreenSize(540, 960);
        RectTransform& rect = UiFactory::CreateRect(ui.Scene(), "Dim", ui.Root());
        rect.Stretch();
        dim = &rect.GetGameObject().AddComponent<DimLayer>();
        dim->SetColor(kDim);
        panel = &UiFactory::CreateImage(ui.Scene(), "Panel", ui.Root(), {400, 300}, Color(0.1f, 0.1f, 0.2f, 1.0f));
        dim->SetCover(panel, 20.0f);
    }

    // Window pixels the dim fills, and whether it fills a point.
    struct Drawn
    {
        double area = 0.0;
        std::vector<std::array<Vector2, 3>> triangles;
        bool Covers(Vector2 p) const
        {
            const auto cross = [](Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
            for (const auto& t : triangles)
            {
                const float c0 = cross(t[0], t[1], p), c1 = cross(t[1], t[2], p), c2 = cross(t[2], t[0], p);
                if ((c0 >= 0 && c1 >= 0 && c2 >= 0) || (c0 <= 0 && c1 <= 0 && c2 <= 0))
                    return true;
            }
            return false;
        }
    };
    Drawn Draw()
    {
        ui.Driver().Frame();
        const RenderList& list = ui.Driver().App().GetService<Renderer>().LastList();
        const Color32 dimColor = Color32::From(kDim);
        Drawn drawn;
        for (const DrawCommand& command : list.Commands())
            for (std::uint32_t i = 0; i + 3 <= command.indexCount; i += 3)
            {
                std::array<Vector2, 3> t;
                bool ofDim = true;
                for (int k = 0; k < 3; ++k)
                {
                    const RenderVertex& v = list.Vertices()[command.firstVertex + list.Indices()[command.firstIndex + i + k]];
                    t[k] = v.position;
                    ofDim = ofDim && v.color == dimColor;
                }
                if (!ofDim)
                    continue;
                drawn.area += std::abs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2.0;
                drawn.triangles.push_back(t);
            }
        return drawn;
    }

    TestSupport::UiTestScene ui;
    DimLayer* dim = nullptr;
    UiImage* panel = nullptr;
};
} // namespace

// Under an opaque panel only its rounded corners are dimmed; nothing is filled twice.
TEST(DimLayer, FillsAllButWhatTheOpaquePanelHides)
{
    DimOverPanel screen;
    const DimOverPanel::Drawn drawn = screen.Draw();
    // The hole: the panel less its corner radius on each side, in pixels.
    const double hole = (200.0 - 20.0) * (150.0 - 20.0);
    EXPECT_NEAR(drawn.area, 540.0 * 960.0 - hole, 1.0);
    EXPECT_FALSE(drawn.Covers({270, 480}));
    EXPECT_TRUE(drawn.Covers({171, 406})) << "under the panel's top-left corner";
    EXPECT_TRUE(drawn.Covers({5, 5}));
    EXPECT_TRUE(drawn.Covers({535, 955}));
}

// Whatever might let the dimmed screen show through the panel fills the whole dim again; a panel
// scaled by its opening animation leaves a hole its size.
TEST(DimLayer, FillsEverythingWhenThePanelMightNotHideIt)
{
    const struct
    {
        const char* what;
        void (*change)(UiImage&);
        double hole;
    } cases[] = {
        {"translucent", [](UiImage& p) { p.SetColor(Color(0.1f, 0.1f, 0.2f, 0.9f)); }, 0.0},
        {"pressed look", [](UiImage& p) { p.SetStateTint(Color(1, 1, 1, 0.5f)); }, 0.0},
        {"hidden", [](UiImage& p) { p.GetGameObject().SetActive(false); }, 0.0},
        {"turned", [](UiImage& p) { p.GetTransform().SetLocalEulerZ(10.0f); }, 0.0},
        {"at half its size", [](UiImage& p) { p.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f}); },
         (100.0 - 10.0) * (75.0 - 10.0)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        DimOverPanel fresh;
        c.change(*fresh.panel);
        EXPECT_NEAR(fresh.Draw().area, 540.0 * 960.0 - c.hole, 1.0);
    }
}
