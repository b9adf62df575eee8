#pragma once
#include <functional>

#include "Platform/Ads/AdsConfiguration.h"
#include "Platform/Ads/ShowOptions.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class Button;
class GameObject;
class Scene;
class Text;
class UiImage;
} // namespace Engine

namespace Ads
{
enum class VideoKind
{
    Interstitial, // the compulsory video: skipped or watched, it only takes time
    Rewarded      // watched to the end, it earns the player something
};

// The full-screen house ad drawn over everything while a video "plays": a card about one of the
// game's features, a countdown and a progress bar. It ends by itself after the configured length
// (Finished); after the skip delay Escape or its button end it early (Skipped). Presses never
// reach what lies beneath it.
class VideoAdCard final : public Engine::Component
{
public:
    static constexpr int kSortingOrder = 900;
    using EndHandler = std::function<void(ShowResult)>;

    // Builds the card, hidden, on its own canvas of the scene.
    static VideoAdCard& Create(Engine::Scene& scene);

    bool IsPlaying() const { return m_playing; }
    // Starts a video; the handler runs once when it ends, however it ends.
    void Play(VideoKind kind, const AdsConfiguration& configuration, EndHandler onEnd);
    // Ends a playing video at once with the given result.
    void Stop(ShowResult result);
    double Elapsed() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Widgets
    {
        Engine::GameObject* root = nullptr;
        Engine::Text* title = nullptr;
        Engine::Text* pitch = nullptr;
        Engine::Text* countdown = nullptr;
        Engine::UiImage* progress = nullptr;
        Engine::Button* skip = nullptr;
        Engine::Text* skipLabel = nullptr;
    };

    void ShowCountdown(int seconds);
    bool CanSkip() const;
    double CountdownEnd() const;

    Widgets m_widgets;
    VideoKind m_kind = VideoKind::Interstitial;
    AdsConfiguration m_configuration;
    EndHandler m_onEnd;
    double m_start = 0.0;
    int m_shownSeconds = -1;
    bool m_shownSkippable = false;
    int m_houseAd = 0;
    bool m_playing = false;
};
} // namespace Ads
