/*
 * Draws a house-ad strip on a canvas of its own and shows it only while two flags, shown and
 * loaded, are both true. The constructor builds it hidden, LoadAd fills in the text from a task
 * posted to the main thread, and Show and Hide change the other flag. The strip can die before the
 * view does, so later code asks its lifetime token before touching it.
 */
#include "Platform/Ads/BannerView.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"

namespace Ads
{
namespace
{
using Engine::Color;

constexpr Color kStrip = Color::FromHex(0x161D30);
constexpr Color kAccent = Color::FromHex(0xF6B73C);
constexpr Color kText = Color::FromHex(0xC9D0DE);
} // namespace

BannerView::BannerView(Engine::Scene& surface, std::string unitId, AdSize, AdPosition position,
                       PlacementAvailability availability, std::string deviceId)
    : m_unitId(std::move(unitId)), m_availability(availability), m_deviceId(std::move(deviceId))
{
    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(surface, "Banner", kSortingOrder);
    m_strip = &canvas.GetGameObject();
    m_stripAlive = m_strip->GetLifetime().Token();
    const float edge = position == AdPosition::Top ? 1.0f : 0.0f;
    Engine::UiImage& strip = Engine::UiFactory::CreateImage(surface, "Strip", canvas.Root(), {}, kStrip);
    // Anchors and pivot share the edge, which keeps the strip inside the screen: at Top, edge is 1
    // and the 150 units hang down; at Bottom it is 0 and they rise.
    strip.GetRectTransform().Place({0, edge}, {1, edge}, {0.5f, edge}, {0, 0}, {0, kHeight});
    Engine::UiImage& mark = Engine::UiFactory::CreateImage(surface, "Mark", strip.GetRectTransform(), {}, kAccent);
    mark.GetRectTransform().Place({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {90, 0}, {70, 70});
    mark.GetRectTransform().SetLocalEulerZ(45.0f);
    mark.SetRaycastTarget(false);
    Engine::RectTransform& textRect = Engine::UiFactory::CreateRect(surface, "Text", strip.GetRectTransform());
    textRect.Stretch({170, 0}, {40, 0});
    m_text = &textRect.GetGameObject().AddComponent<Engine::Text>();
    m_text->SetFontSize(44);
    m_text->SetColor(kText);
    m_text->SetVerticalAlignment(Engine::VerticalAlignment::Middle);
    m_text->SetRaycastTarget(false);
    Apply();
}

BannerView::~BannerView() { Destroy(); }

bool BannerView::StripAlive() const { return m_strip != nullptr && m_stripAlive.IsAlive(); }

bool BannerView::IsDrawn() const { return StripAlive() && m_strip->ActiveSelf(); }

void BannerView::LoadAd(const AdRequest& request)
{
    const auto& tests = request.TestDevices();
    const bool test = std::find(tests.begin(), tests.end(), m_deviceId) != tests.end();
    Engine::Application::Current().GetService<Engine::MainThreadDispatcher>().Post(
        [this, alive = m_lifetime.Token(), test] {
            // The view's own token comes first, because StripAlive reads members that are gone
            // once the view is.
            if (!alive.IsAlive() || !StripAlive())
                return;
            if (m_availability != PlacementAvailability::Ready)
            {
                FailedToLoad.Raise(std::string("No ad to show"));
                return;
            }
            m_text->SetText(test ? "Test ad - Survival: how long can you last?" : "Survival: how long can you last?");
            m_loaded = true;
            // The strip is settled before Loaded is raised, so a listener finds the ad loaded and,
            // if shown, drawn.
            Apply();
            Loaded.Raise();
        });
}

void BannerView::Show()
{
    m_shown = true;
    Apply();
}

void BannerView::Hide()
{
    m_shown = false;
    Apply();
}

void BannerView::Destroy()
{
    // The destructor calls this too; the pointer cleared below turns a second call into a no-op
    // for the strip.
    if (StripAlive())
        Engine::GameObject::Destroy(m_strip);
    m_strip = nullptr;
    m_shown = false;
}

void BannerView::Apply()
{
    // Show and a load may come in either order; the second of them brings up the strip.
    if (StripAlive())
        m_strip->SetActive(m_shown && m_loaded);
}
} // namespace Ads
