/*
 * Binds the advertising services and adds the scene object that shows the banner and handles the
 * back key during a video. Settings decide which implementations stand behind the interfaces, so
 * code that resolves those interfaces doesn't need to know whether ads are on. The two components
 * are created at once but initialised in queued callbacks, when the bindings can be resolved.
 */
#include "Scenes/Game/AdsInstaller.h"

#include <memory>
#include <string>
#include <vector>

#include "Flow/GameController.h"
#include "Platform/Ads/BannerAds.h"
#include "Platform/Ads/DeviceId.h"
#include "Platform/Ads/VideoAds.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Scene.h"
#include "Scenes/Game/VideoAdBackKey.h"
#include "Services/AdBanner.h"
#include "Services/AdsSettings.h"
#include "Services/CompulsoryAdSystem.h"
#include "Services/NullCompulsoryAdSystem.h"
#include "Services/ProductionRequestBuilder.h"
#include "Services/SampleRequestBuilder.h"

namespace Zarnith
{
void AdsInstaller::InstallBindings(Engine::Container& c)
{
    const AdsSettings& settings = c.Resolve<AdsSettings>();
    // Null when ads are off: the networks then get no scene to draw in.
    Engine::Scene* surface = settings.enabled ? &m_scene : nullptr;

    auto video = std::make_shared<Ads::VideoAds>(settings.networks, surface);
    c.BindInstance(video);
    if (video->IsSupported())
    {
        video->Initialize(settings.gameId, false);
        // One object serves both interfaces, so the timer and the ad system share their state.
        // NonLazy creates it even if nothing asks for it.
        c.Bind<ICompulsoryAdSystem, IAdTimer>().To<CompulsoryAdSystem>().NonLazy();
    }
    else
    {
        // Missing support is an error only if ads were wanted; with ads off it is the expected
        // path and stays quiet.
        if (settings.enabled)
            Engine::Debug::LogError("Ads unsupported");
        c.Bind<ICompulsoryAdSystem, IAdTimer>().To<NullCompulsoryAdSystem>();
    }

    auto banners = std::make_shared<Ads::BannerAds>(settings.networks, surface, Ads::DeviceId::Get());
    banners->Initialize(settings.bannerApplicationId);
    c.BindInstance(banners);
    if (settings.sampleBanner)
        c.Bind<IAdRequestBuilder>().To<SampleRequestBuilder>().WhenInjectedInto<AdBanner>();
    else
    {
        // A list holding just the one test device id. The condition keeps so general a type as a
        // list of strings from reaching other classes.
        c.Bind<std::vector<std::string>>()
            .FromInstance(std::make_shared<std::vector<std::string>>(1, settings.testDeviceId))
            .WhenInjectedInto<ProductionRequestBuilder>();
        c.Bind<IAdRequestBuilder>().To<ProductionRequestBuilder>().WhenInjectedInto<AdBanner>();
    }

    Engine::GameObject& object = m_scene.CreateObject("Ads");
    AdBanner& banner = object.AddComponent<AdBanner>();
    VideoAdBackKey& backKey = object.AddComponent<VideoAdBackKey>();
    // Copied, and captured by value below, because the callback runs after this method has
    // returned.
    const std::string unit = settings.sampleBanner ? settings.sampleBannerUnitId : settings.bannerUnitId;
    // Queued in the name of AdBanner, since the request builder is bound only for that class; a
    // plain queued callback, like the one below, would not match the condition.
    c.QueueForInject<AdBanner>([&banner, unit](Engine::Container& c) {
        banner.Initialize(unit, c.Resolve<IAdRequestBuilder>(), c.Resolve<GameController>(),
                          c.Resolve<Ads::BannerAds>());
    });
    c.QueueForInject([&backKey](Engine::Container& c) { backKey.Initialize(c.Resolve<Ads::VideoAds>()); });
}
} // namespace Zarnith
