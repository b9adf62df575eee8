#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/MemoryPool.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/UI/Button.h"

namespace Engine
{
class Canvas;
class RectTransform;
class Scene;
class Text;
class UiImage;
} // namespace Engine

namespace Zarnith
{
class CommonSfx;
class ProgressBar;
class SkinCategoryButton;

// The parts the menu screens are made of, in the shared look: the screen itself, its title bar,
// two-state toggles, progress bars and scrolled lists. Positions are centres in canvas units from
// the bottom-left of the parent.
class MenuLayout
{
public:
    // A camera that keeps the portrait frame and a canvas over it.
    static Engine::Canvas& CreateScreen(Engine::Scene& scene, std::string name);
    // The same for a screen that stands still nearly always: its canvas is kept as one picture,
    // over the background colour, and drawn again only when something in it changes.
    static Engine::Canvas& CreateRetainedScreen(Engine::Scene& scene, std::string name);
    // The title bar: a back button on the left, the title beside it. Returns the back button.
    static Engine::Button& AddHeader(Engine::Scene& scene, Engine::RectTransform& root, std::string_view title);
    // A list screen's action button, 130 high, centred there.
    static Engine::Button& AddAction(Engine::Scene& scene, Engine::RectTransform& parent, const std::string& name,
                                     std::string_view label, Engine::Vector2 centre, float width,
                                     const Engine::Color& color);
    // A line of text shown as it is, never read as markup (names from players, files, reasons).
    static Engine::Text& AddPlainText(Engine::Scene& scene, Engine::RectTransform& parent, const std::string& name,
                                      Engine::Vector2 centre, float width, float size, const Engine::Color& color);
    static SkinCategoryButton& AddToggle(Engine::Scene& scene, Engine::RectTransform& parent, std::string name,
                                         std::string_view label, Engine::Vector2 centre, Engine::Vector2 size,
                                         const Engine::Color& accent);
    // A bar with "current/total" above its right end.
    static ProgressBar& AddProgressBar(Engine::Scene& scene, Engine::RectTransform& parent, Engine::Vector2 centre,
                                       float width, const Engine::Color& fill);
    // A vertically scrolled view; returns its content, centred on the view's top edge, to which a
    // layout group gives its height.
    static Engine::RectTransform& AddScrollView(Engine::Scene& scene, Engine::RectTransform& parent,
                                                Engine::Vector2 centre, Engine::Vector2 size);
    // A picture in a square hung from the parent's top edge, keeping the proportions of whatever
    // sprite it is given.
    static Engine::UiImage& AddFittedPicture(Engine::Scene& scene, Engine::RectTransform& parent, float fromTop,
                                             float size);
    // This button clicks with the common button sound.
    static void WireButtonSound(Engine::Button& button, CommonSfx& sfx);
    // Every button of the scene made so far, hidden ones included.
    static void WireButtonSounds(Engine::Scene& scene, CommonSfx& sfx);

    // A pool of the scene's buttons, each made by make and clicking with the button sound.
    template <class TItem, class... TArgs>
    static void SetUpButtonPool(Engine::MemoryPool<TItem, TArgs...>& pool, std::function<TItem&()> make, CommonSfx* sfx)
    {
        pool.SetUp(
            [make = std::move(make), sfx] {
                TItem& item = make();
                if (sfx != nullptr)
                    WireButtonSound(*item.GetGameObject().template GetComponent<Engine::Button>(), *sfx);
                return Engine::BorrowedPoolItem(item);
            },
            {});
    }
};
} // namespace Zarnith
