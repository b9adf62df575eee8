#pragma once
#include <string>

#include "Platform/Ads/AdRequest.h"
#include "Platform/Ads/AdsConfiguration.h"
#include "Platform/Engine/Event.h"
#include "Platform/Engine/Tasks/Lifetime.h"

namespace Engine
{
class GameObject;
class Scene;
class Text;
} // namespace Engine

namespace Ads
{
enum class AdSize
{
    SmartBanner // the full width of the screen, the network's height
};

enum class AdPosition
{
    Top,
    Bottom
};

// One banner strip drawn over the game. It starts empty; a load fills it with a house ad on a
// later frame (Loaded) or leaves it empty when the network has nothing (FailedToLoad). Showing
// an empty banner draws nothing.
class BannerView
{
public:
    static constexpr float kHeight = 150.0f; // canvas units at the reference height of 1920
    static constexpr int kSortingOrder = 800;

    BannerView(Engine::Scene& surface, std::string unitId, AdSize size, AdPosition position,
               PlacementAvailability availability, std::string deviceId);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Removes the strip; the view does nothing afterwards.
    void Destroy();

    bool IsShown() const { return m_shown; }
    bool IsLoaded() const { return m_loaded; }
    bool IsDrawn() const;
    const std::string& UnitId() const { return m_unitId; }

    Engine::Event<> Loaded;
    Engine::Event<const std::string&> FailedToLoad;

private:
    bool StripAlive() const;
    void Apply();

    std::string m_unitId;
    PlacementAvailability m_availability;
    std::string m_deviceId;
    Engine::GameObject* m_strip = nullptr;
    Engine::Text* m_text = nullptr;
    Engine::LifetimeToken m_stripAlive;
    bool m_shown = false;
    bool m_loaded = false;
    Engine::Lifetime m_lifetime;
};
} // namespace Ads
