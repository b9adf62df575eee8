/*
 * Dresses spawned objects either in the player's selected skin or in one of two fixed
 * high-contrast sprites. The preference is read on every ApplySkin call, so a change shows from
 * the next skin applied, without touching objects already dressed.
 */
#include "Progression/HighContrastSkins.h"

#include "Persistence/Preferences.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/SpriteJson.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Progression/SkinResolver.h"

namespace Zarnith
{
namespace
{
// Round, yellow, with a white rim and a dark core.
constexpr const char* kBonus = R"({"Name": "bonus-high-contrast", "Shapes": [
    {"Shape": "Circle", "Radius": 0.46, "Color": "#FFFFFF"},
    {"Shape": "Circle", "Radius": 0.37, "Color": "#FFD400"},
    {"Shape": "Circle", "Radius": 0.12, "Color": "#000000"}]})";
// Angular, magenta-red, with a white and a black edge and a black cross.
constexpr const char* kEnemy = R"({"Name": "enemy-high-contrast", "Shapes": [
    {"Shape": "Polygon", "Sides": 4, "Radius": 0.58, "Color": "#FFFFFF"},
    {"Shape": "Polygon", "Sides": 4, "Radius": 0.5, "Color": "#000000"},
    {"Shape": "Polygon", "Sides": 4, "Radius": 0.43, "Color": "#FF1F5A"},
    {"Shape": "Line", "Width": 0.09, "Points": [[-0.26, 0], [0.26, 0]], "Color": "#000000"},
    {"Shape": "Line", "Width": 0.09, "Points": [[0, -0.26], [0, 0.26]], "Color": "#000000"}]})";
} // namespace

// Only EnemyType::Bad gets the enemy sprite; every other type gets the bonus one. Both are parsed
// on the first call, whichever is asked for, and the returned reference stays valid because it
// names a static.
const std::shared_ptr<const Engine::Sprite>& HighContrastSkins::SpriteOf(EnemyType type)
{
    static const auto s_bonus = std::make_shared<const Engine::Sprite>(Engine::SpriteJson::Parse(kBonus));
    static const auto s_enemy = std::make_shared<const Engine::Sprite>(Engine::SpriteJson::Parse(kEnemy));
    return type == EnemyType::Bad ? s_enemy : s_bonus;
}

void HighContrastSkins::ApplySkin(Enemy& enemy, EnemyType type)
{
    if (!Preferences::HighContrast())
        return m_skins.ApplySkin(enemy, type);
    // An object without a sprite renderer is left as it is.
    if (auto* renderer = enemy.GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true))
        renderer->SetSprite(SpriteOf(type));
}
} // namespace Zarnith
