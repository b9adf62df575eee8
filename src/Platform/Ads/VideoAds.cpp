/*
 * Runs video requests one at a time on a single card and passes each outcome back to the
 * requester. Show checks IsReady, keeps the callback in m_pending and starts the card; when the
 * card ends, OnCardEnded frees the slot and hands the callback to Deliver, which posts it to the
 * main thread. The scene may destroy the card first, so its lifetime token is checked before use.
 */
#include "Platform/Ads/VideoAds.h"

#include <utility>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"

namespace Ads
{
VideoAds::VideoAds(const AdsConfiguration& configuration, Engine::Scene* surface) : m_configuration(configuration)
{
    if (surface == nullptr)
        return;
    m_card = &VideoAdCard::Create(*surface);
    m_cardAlive = m_card->GetLifetime().Token();
}

VideoAds::~VideoAds()
{
    // A video cut short by the network going away still answers its request.
    if (m_showing && m_card != nullptr && m_cardAlive.IsAlive())
        m_card->Stop(ShowResult::Failed);
}

void VideoAds::Initialize(std::string gameId, bool testMode)
{
    m_gameId = std::move(gameId);
    m_testMode = testMode;
    // Without a surface there is no card, so the network stays uninitialized and IsReady stays
    // false.
    m_initialized = IsSupported();
}

std::optional<VideoKind> VideoAds::KindOf(std::string_view placementId)
{
    if (placementId == kInterstitial || placementId == kMuteInterstitial)
        return VideoKind::Interstitial;
    if (placementId == kRewarded || placementId == kMuteRewarded)
        return VideoKind::Rewarded;
    return std::nullopt;
}

bool VideoAds::IsReady(std::string_view placementId) const
{
    // Only Unavailable makes a placement not ready. One set to Fail passes here and fails in Show.
    return m_initialized && m_card != nullptr && m_cardAlive.IsAlive() && !m_showing && KindOf(placementId).has_value() &&
           m_configuration.placements != PlacementAvailability::Unavailable;
}

void VideoAds::Show(std::string_view placementId, ShowOptions options)
{
    if (const std::optional<ShowResult> recorded = std::exchange(m_recorded, std::nullopt); recorded && IsReady(placementId))
    {
        Engine::Debug::Log("Video ad placement \"{0}\" answered as recorded: {1}", placementId, ToString(*recorded));
        if (options.resultCallback)
            options.resultCallback(*recorded);
        return;
    }
    if (!IsReady(placementId))
    {
        Engine::Debug::Log("Video ad placement \"{0}\" is not ready", placementId);
        // No card came up, so Closed is not raised. A request made during another video also ends
        // here and leaves that video's callback alone.
        Deliver(std::move(options.resultCallback), ShowResult::Failed, false);
        return;
    }
    if (m_configuration.placements == PlacementAvailability::Fail)
    {
        Engine::Debug::Log("Video ad placement \"{0}\" failed to play", placementId);
        Deliver(std::move(options.resultCallback), ShowResult::Failed, false);
        return;
    }
    Engine::Debug::Log("Video ad placement \"{0}\" shown to {1}{2}", placementId, options.gamerSid,
                       m_testMode ? " (test mode)" : "");
    m_showing = true;
    m_pending = std::move(options.resultCallback);
    // KindOf surely has a value here, as IsReady has checked it. Capturing this relies on the
    // destructor stopping a running card.
    m_card->Play(*KindOf(placementId), m_configuration, [this](ShowResult result) { OnCardEnded(result); });
    Opened.Raise();
}

void VideoAds::OnCardEnded(ShowResult result)
{
    // Cleared before the answer is posted, so the requester's callback can already show the next
    // video.
    m_showing = false;
    Deliver(std::move(m_pending), result, true);
    m_pending = nullptr;
}

void VideoAds::Deliver(std::function<void(ShowResult)> callback, ShowResult result, bool closed)
{
    // On a later frame, as a network answers: the frame that pressed Escape to skip is over.
    Engine::Application* application = Engine::Application::TryCurrent();
    if (application == nullptr)
        return;
    // Only Closed needs this object, hence the token; the callback is owned by the task and runs
    // even if the network has gone by then.
    application->GetService<Engine::MainThreadDispatcher>().Post(
        [this, alive = m_lifetime.Token(), callback = std::move(callback), result, closed] {
            if (closed && alive.IsAlive())
                Closed.Raise();
            if (callback)
                callback(result);
        });
}
} // namespace Ads
