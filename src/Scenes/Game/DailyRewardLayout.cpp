/*
 * Picks the skins that login days unlock and builds the dialog offering them. DailySkins filters
 * the database and sorts by the days asked for; Build takes that list, sizes the panel by its
 * rows, makes a tile for each entry and connects the Claim button and the back button to the
 * popup. A tile's day number comes from its place in the list, so the list's order decides what
 * the player sees. The skin pointers refer to the database's own skins and own nothing.
 */
#include "Scenes/Game/DailyRewardLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Flow/DailyReward.h"
#include "Flow/DailyRewardPopup.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/UiFactory.h"
#include "Platform/Engine/UI/UiImage.h"
#include "Progression/IQuantityQuest.h"
#include "Progression/Quest.h"
#include "Progression/SkinDatabase.h"
#include "Gameplay/Core/Skinnable.h"
#include "Scenes/Common/PopupLayout.h"
#include "Scenes/Common/ScreenLook.h"
#include "Scenes/Common/UnlockBurst.h"

namespace Zarnith
{
namespace
{
// Five tiles of 160 with four gaps of 18 make 872, which fits the 880 between the margins of a
// panel 1000 wide. Check this sum before changing any of the three constants.
constexpr int kColumns = 5;
constexpr Engine::Vector2 kTile{160.0f, 250.0f};
constexpr float kGap = 18.0f;

// The index counts from 0, while object names and the day count from 1. The whole count is needed
// too, because it decides how wide a row is.
DailyReward& AddTile(Engine::Scene& scene, Engine::RectTransform& panel, Engine::RectTransform& sparks, int index, int count,
                     const Skin* skin)
{
    // Fewer than five tiles form a narrower row that is still centred. From five on the row is
    // full width, so a short last row starts at the left under the first column.
    const int columns = std::min(count, kColumns);
    const int column = index % kColumns;
    const int row = index / kColumns;
    const float rowWidth = columns * kTile.x + (columns - 1) * kGap;
    // Centre of the tile measured from the panel's middle. Three tiles make a row of 516, so they
    // sit at -178, 0 and 178; five run from -356 to 356 in steps of 178.
    const float x = -rowWidth * 0.5f + kTile.x * 0.5f + column * (kTile.x + kGap);
    const float y = 10.0f - row * (kTile.y + kGap); // below the title

    Engine::RectTransform& root = Engine::UiFactory::CreateRect(scene, "Day " + std::to_string(index + 1), panel, kTile);
    root.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, kTile);
    DailyReward::Parts parts;
    // Sparks drawn in on the tile while the day is offered, under every tile (the layer comes
    // first), so they show round it and vanish under its face, never over a neighbour's marks.
    UnlockBurst::Shape swirl;
    // The sparks are born outside the tile, whose half height is 125, and are drawn in to a radius
    // smaller than its half width of 80, so they end beneath the face.
    swirl.outerRadius = 200.0f;
    swirl.innerRadius = 40.0f;
    swirl.burstCount = 16;
    swirl.rate = 30.0f;
    swirl.emitSeconds = 1.0f;
    swirl.looping = true;
    swirl.maxParticles = 80;
    parts.burst = &UnlockBurst::Build(scene, sparks, "Burst " + std::to_string(index + 1), swirl);
    // The burst hangs in the sparks layer and not in the tile, so it repeats the tile's position.
    // This matches because the layer is stretched over the panel and shares its centre.
    parts.burst->GetTransformAs<Engine::RectTransform>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {});
    // Twelve larger than the face both ways and created before it, so a gold rim 6 wide shows on
    // each side.
    Engine::UiImage& outline = ScreenLook::AddRoundedImage(scene, root, "Outline", kTile + Engine::Vector2{12, 12}, ScreenLook::kGold);
    outline.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kTile + Engine::Vector2{12, 12});
    parts.outline = &outline.GetGameObject();
    Engine::UiImage& face = ScreenLook::AddRoundedImage(scene, root, "Face", kTile, ScreenLook::kButton);
    face.GetRectTransform().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kTile);

    Engine::RectTransform& label = Engine::UiFactory::CreateRect(scene, "Label", face.GetRectTransform());
    label.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -12}, {0, 56});
    parts.label = &ScreenLook::AddText(scene, label, "LabelText", "", 38, ScreenLook::kText);
    // The lone tile of an empty list has no skin and gets no picture.
    if (skin != nullptr)
    {
        Engine::UiImage& picture = Engine::UiFactory::CreateImage(scene, "Skin", face.GetRectTransform(), {120, 120}, Engine::Color::White());
        picture.GetRectTransform().Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {120, 120});
        picture.SetSprite(skin->Sprite());
        picture.SetRaycastTarget(false);
    }
    Engine::UiImage& check = ScreenLook::AddRoundedImage(scene, face.GetRectTransform(), "Check", {64, 64}, ScreenLook::kAccent);
    // Centred 10 inside the corner, so a mark of 64 juts out 22 beyond the tile's top and right
    // edges.
    check.GetRectTransform().Place({1, 1}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {64, 64});
    ScreenLook::AddText(scene, check.GetRectTransform(), "Mark", "\u2713", 44, ScreenLook::kText);
    parts.check = &check.GetGameObject();

    // The marks of a tile's state start hidden, so a tile nobody has updated yet claims nothing
    // about its day.
    for (Engine::GameObject* off : {parts.burst, parts.outline, parts.check})
        off->SetActive(false);
    DailyReward& reward = root.GetGameObject().AddComponent<DailyReward>();
    reward.SetParts(parts);
    reward.SetDay(index + 1);
    reward.SetSkin(skin);
    return reward;
}
} // namespace

std::vector<const Skin*> DailyRewardLayout::DailySkins(const SkinDatabase& skins)
{
    std::vector<std::pair<int, const Skin*>> byDay;
    for (const Skinnable kind : {Skinnable::Eye, Skinnable::Bonus, Skinnable::Enemy, Skinnable::Thorn})
        for (const Skin& skin : skins.GetSkins(kind))
        {
            // Casts across from the quest to its quantity interface. A skin without a quest, or
            // with a quest of another sort, gives null and is passed over.
            const auto* quest = dynamic_cast<const IQuantityQuest*>(static_cast<const IQuest*>(skin.Quest()));
            if (quest != nullptr && quest->Number() == QuestQuantity::DaysLoggedIn &&
                quest->Comparison() == QuestComparison::AtLeast && quest->Quantity() > 0)
                byDay.emplace_back(quest->Quantity(), &skin);
        }
    // Stable, so skins asking for the same number of days keep the order of the kinds above. An
    // Eye at 3, an Enemy at 1 and a Thorn at 3 come out as Enemy, Eye, Thorn.
    std::stable_sort(byDay.begin(), byDay.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Skin*> result;
    for (const auto& [day, skin] : byDay)
        result.push_back(skin);
    return result;
}

DailyRewardPopup& DailyRewardLayout::Build(Engine::Scene& scene, const std::vector<const Skin*>& dailySkins)
{
    const int count = std::max(static_cast<int>(dailySkins.size()), 1); // the row holds at least one tile
    // Rounds up: five tiles need one row, six need two.
    const int rows = (count + kColumns - 1) / kColumns;
    const Engine::Vector2 panel{1000.0f, 820.0f + (rows - 1) * (kTile.y + kGap)};
    // Two above the default order, so this dialog draws over those built with the default.
    PopupLayout::Parts parts = PopupLayout::Build(scene, "DailyRewardPopup", panel, PopupLayout::kSortingOrder + 2);
    auto& popup = parts.root->AddComponent<DailyRewardPopup>();
    PopupLayout::Attach(popup, parts);
    parts.title->SetText("Daily reward");
    parts.message->SetText("");
    std::vector<DailyReward*> rewards;
    Engine::RectTransform& sparks = Engine::UiFactory::CreateRect(scene, "Sparks", *parts.panel);
    sparks.Stretch();
    for (int i = 0; i < count; ++i)
        rewards.push_back(&AddTile(scene, *parts.panel, sparks, i, count, i < static_cast<int>(dailySkins.size()) ? dailySkins[i] : nullptr));
    Engine::Button& claim = PopupLayout::AddButton(parts, "Claim", DailyRewardPopup::kClaimLabel, true);
    // The capture refers to the component itself and not to a local copy, so it stays valid after
    // Build returns. Popup and button live under the same root.
    claim.OnClick.Add([&popup] { popup.ButtonClicked(); });
    // Going back closes the dialog without passing through ButtonClicked, the path the Claim
    // button takes.
    popup.BackButtonPressed.Add([&popup] { popup.Hide(); });
    popup.SetParts(std::move(rewards), *claim.GetGameObject().GetComponentInChildren<Engine::Text>(true));
    return popup;
}
} // namespace Zarnith
