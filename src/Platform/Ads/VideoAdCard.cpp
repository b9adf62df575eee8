/*
 * Builds the ad card's widget tree once, asleep, and reuses it for each video. Play fills in the
 * texts, notes the start time and wakes the canvas; from then on Update compares real time with
 * the configured lengths, and Stop hides the card and hands the outcome to the handler. Progress,
 * countdown and the right to skip are all derived from m_start, so no per-frame counter can drift.
 * m_playing gates Update, the skip test and Stop. The names of the show results are converted here
 * too.
 */
#include "Platform/Ads/VideoAdCard.h"

#include <cmath>
#include <string>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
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

constexpr Color kBackdrop = Color::FromHex(0x070910);
constexpr Color kPanel = Color::FromHex(0x141B2C);
constexpr Color kAccent = Color::FromHex(0xF6B73C);
constexpr Color kText = Color::FromHex(0xE8ECF4);
constexpr Color kDimText = Color::FromHex(0x8A93A8);
constexpr Color kButton = Color::FromHex(0x2F7DF6);

struct HouseAd
{
    const char* title;
    const char* pitch;
};

// The game advertises itself: each video shows the next of these.
constexpr HouseAd kHouseAds[] = {
    {"Spiral mode", "Every level plays a second way:\nthe enemies spiral in."},
    {"New skins", "Finish quests to dress the eye,\nthe thorns, bonuses and enemies."},
    {"Survival", "Endless, random, faster every minute.\nHow long can you last?"},
};

// Puts the centre of the rect at (x, y), measured from the parent's lower-left corner. At x 540 a
// width of 940 spans 70 to 1010.
Engine::RectTransform& Place(Engine::RectTransform& rect, float x, float y, float width, float height)
{
    rect.Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {x, y}, {width, height});
    return rect;
}

Engine::Text& AddText(Engine::Scene& scene, Engine::RectTransform& parent, const char* name, float x, float y,
                      float width, float height, float size, const Color& color)
{
    Engine::RectTransform& rect = Place(Engine::UiFactory::CreateRect(scene, name, parent), x, y, width, height);
    Engine::Text& text = rect.GetGameObject().AddComponent<Engine::Text>();
    text.SetFontSize(size);
    text.SetColor(color);
    text.SetAlignment(Engine::TextAlignment::Center);
    // Texts let presses through; otherwise the label lying over the skip button would catch them.
    text.SetRaycastTarget(false);
    return text;
}

double RealNow() { return Engine::Application::Current().GetTime().RealtimeSinceStartup(); }
} // namespace

const char* ToString(ShowResult result)
{
    switch (result)
    {
    case ShowResult::Finished: return "Finished";
    case ShowResult::Skipped: return "Skipped";
    case ShowResult::Failed: return "Failed";
    }
    // Reached only by a value outside the enumeration.
    return "Failed";
}

// Compares with the words of ToString, case included, so both directions share one spelling. A new
// result must also join this list, or its name is not recognised.
std::optional<ShowResult> ShowResultNamed(std::string_view name)
{
    for (ShowResult result : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed})
        if (name == ToString(result))
            return result;
    return std::nullopt;
}

VideoAdCard& VideoAdCard::Create(Engine::Scene& scene)
{
    Engine::Canvas& canvas = Engine::UiFactory::CreateCanvas(scene, "VideoAd", kSortingOrder);
    VideoAdCard& card = canvas.GetGameObject().AddComponent<VideoAdCard>();
    Engine::RectTransform& root = canvas.Root();

    // The backdrop takes every press, so nothing under the ad can be touched.
    Engine::UiImage& backdrop = Engine::UiFactory::CreateImage(scene, "Card", root, {}, kBackdrop);
    backdrop.GetRectTransform().Stretch();
    Engine::RectTransform& cardRoot = backdrop.GetRectTransform();

    AddText(scene, cardRoot, "Label", 540, 1800, 1000, 60, 36, kDimText).SetText("Advertisement");
    Engine::UiImage& panel = Engine::UiFactory::CreateImage(scene, "Panel", cardRoot, {}, kPanel);
    Place(panel.GetRectTransform(), 540, 1120, 940, 1160);
    Engine::UiImage& stripe = Engine::UiFactory::CreateImage(scene, "Stripe", panel.GetRectTransform(), {}, kAccent);
    // Anchored along the panel's whole top edge: the width of 0 adds nothing to that span, and the
    // strip hangs 24 down.
    stripe.GetRectTransform().Place({0, 1}, {1, 1}, {0.5f, 1.0f}, {0, 0}, {0, 24});
    // A flat picture of the eye between two corner marks, as on the field.
    Engine::UiImage& eye = Engine::UiFactory::CreateImage(scene, "Eye", panel.GetRectTransform(), {}, kAccent);
    eye.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {240, 240});
    // The turn stands the square on its corner; the pupil is a child of the eye and turns with it.
    eye.GetRectTransform().SetLocalEulerZ(45.0f);
    Engine::UiImage& pupil = Engine::UiFactory::CreateImage(scene, "Pupil", eye.GetRectTransform(), {}, kPanel);
    pupil.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});

    // These texts stay empty until Play. The widget pointers own nothing and hold only while the
    // canvas lives.
    card.m_widgets.title = &AddText(scene, cardRoot, "Title", 540, 1130, 900, 140, 96, kText);
    card.m_widgets.title->SetBold(true);
    card.m_widgets.pitch = &AddText(scene, cardRoot, "Pitch", 540, 930, 900, 200, 48, kDimText);
    card.m_widgets.countdown = &AddText(scene, cardRoot, "Countdown", 540, 720, 900, 80, 52, kText);

    Engine::UiImage& track = Engine::UiFactory::CreateImage(scene, "Track", cardRoot, {}, kPanel);
    Place(track.GetRectTransform(), 540, 440, 940, 16);
    card.m_widgets.progress = &Engine::UiFactory::CreateImage(scene, "Progress", track.GetRectTransform(), {}, kAccent);
    card.m_widgets.progress->GetRectTransform().Stretch();

    Engine::Button& skip = Engine::UiFactory::CreateButton(scene, "Skip", cardRoot, {560, 150}, kButton);
    Place(skip.GetGameObject().GetTransformAs<Engine::RectTransform>(), 540, 250, 560, 150);
    // The position is relative to the button: (280, 75) is the middle of its 560 by 150.
    card.m_widgets.skipLabel = &AddText(scene, skip.GetGameObject().GetTransformAs<Engine::RectTransform>(), "Label",
                                        280, 75, 560, 150, 60, kText);
    // The time is tested again at the click, because the button's interactable state is only as
    // fresh as the last Update.
    skip.OnClick.Add([&card] {
        if (card.CanSkip())
            card.Stop(ShowResult::Skipped);
    });
    card.m_widgets.skip = &skip;

    // The whole canvas sleeps between videos, so it costs the frames nothing.
    card.m_widgets.root = &canvas.GetGameObject();
    canvas.GetGameObject().SetActive(false);
    return card;
}

// A rewarded video counts down to its reward, an interstitial first to its skip.
double VideoAdCard::CountdownEnd() const
{
    // With a skip delay of 5 s and a length of 30 s, an interstitial counts from 5 to 1, then aims
    // at 30 and goes on from 25. A rewarded video counts down from 30 throughout.
    return m_kind == VideoKind::Interstitial && !CanSkip() ? m_configuration.skipAfterSeconds
                                                           : m_configuration.videoSeconds;
}

double VideoAdCard::Elapsed() const { return m_playing ? RealNow() - m_start : 0.0; }

// The small tolerance keeps a rounding error in the time difference from delaying the skip by a
// frame. The kind of video plays no part.
bool VideoAdCard::CanSkip() const { return m_playing && Elapsed() >= m_configuration.skipAfterSeconds - 1e-9; }

void VideoAdCard::Play(VideoKind kind, const AdsConfiguration& configuration, EndHandler onEnd)
{
    m_kind = kind;
    m_configuration = configuration;
    m_onEnd = std::move(onEnd);
    m_start = RealNow();
    // No real countdown is -1, so the first ShowCountdown after this writes its text even if the
    // last video ended on the same number.
    m_shownSeconds = -1;
    m_playing = true;
    const HouseAd& ad = kHouseAds[m_houseAd];
    // Steps 0, 1, 2 and back to 0, one ad per Play, even when the video is skipped.
    m_houseAd = (m_houseAd + 1) % static_cast<int>(std::size(kHouseAds));
    m_widgets.title->SetText(ad.title);
    m_widgets.pitch->SetText(ad.pitch);
    m_widgets.skipLabel->SetText(kind == VideoKind::Rewarded ? "Close" : "Skip");
    m_widgets.progress->SetFillAmount(0.0f);
    m_widgets.skip->SetInteractable(false);
    m_widgets.root->SetActive(true);
    // Needs the kind, configuration, start time and m_playing set above, since CountdownEnd asks
    // CanSkip. With a skip delay of 0 an interstitial counts to its end from the start.
    ShowCountdown(static_cast<int>(std::ceil(CountdownEnd())));
}

void VideoAdCard::Stop(ShowResult result)
{
    if (!m_playing)
        return;
    // Cleared before the handler runs, so a second Stop, from the button, Update or OnDestroy,
    // returns early and the handler is not called twice.
    m_playing = false;
    m_widgets.root->SetActive(false);
    // The handler may start the next video at once.
    EndHandler onEnd = std::move(m_onEnd);
    // A moved-from std::function holds an unspecified value, hence the explicit reset. It must
    // precede the call, as a Play inside the handler stores a new one here.
    m_onEnd = nullptr;
    if (onEnd)
        onEnd(result);
}

void VideoAdCard::ShowCountdown(int seconds)
{
    const bool skippable = CanSkip();
    // The text is rewritten only on a change. The number alone is not enough: with a delay of 5 s
    // and a length of 6 s, "Skip in 1 s" turns into "Ends in 1 s".
    if (seconds == m_shownSeconds && skippable == m_shownSkippable)
        return;
    m_shownSeconds = seconds;
    m_shownSkippable = skippable;
    const char* format = m_kind == VideoKind::Rewarded ? (skippable ? "Reward in {0} s - Close forfeits it"
                                                                    : "Reward in {0} s")
                                                       : (skippable ? "Ends in {0} s" : "Skip in {0} s");
    m_widgets.countdown->SetText(Engine::Debug::Format(format, seconds));
}

void VideoAdCard::Update()
{
    if (!m_playing)
        return;
    const double elapsed = Elapsed();
    // Tested before the back key, so a key released in the frame that completes the video still
    // yields Finished and not Skipped.
    if (elapsed >= m_configuration.videoSeconds - 1e-9)
    {
        Stop(ShowResult::Finished);
        return;
    }
    if (CanSkip() && Engine::Input::GetBackUp())
    {
        Stop(ShowResult::Skipped);
        return;
    }
    m_widgets.skip->SetInteractable(CanSkip());
    // The end test above has returned unless elapsed is below the length, so the divisor is
    // positive and the fraction stays under 1.
    m_widgets.progress->SetFillAmount(static_cast<float>(elapsed / m_configuration.videoSeconds));
    // Rounding up shows 1 during the last second, not 0. The tolerance stops a remainder of
    // 25.0000000001 from showing as 26.
    ShowCountdown(static_cast<int>(std::ceil(CountdownEnd() - elapsed - 1e-9)));
}

// Reports a failure if the card goes down mid-video; when nothing plays, Stop does nothing.
void VideoAdCard::OnDestroy() { Stop(ShowResult::Failed); }
} // namespace Ads
