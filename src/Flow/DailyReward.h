#pragma once
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Tasks/Task.h"

namespace Engine
{
class GameObject;
class Sprite;
class Text;
} // namespace Engine

namespace Zarnith
{
class Skin;

// One day's tile of the daily-reward row: "Day {0}", the day's skin, a check mark once claimed,
// and the burst and outline that offer the day's reward.
class DailyReward final : public Engine::Component
{
public:
    static constexpr const char* kDayFormat = "Day {0}";
    static constexpr double kUnlockSeconds = 1.0; // real time from the burst to the outline

    struct Parts
    {
        Engine::GameObject* burst = nullptr;
        Engine::GameObject* outline = nullptr;
        Engine::GameObject* check = nullptr;
        Engine::Text* label = nullptr;
    };
    void SetParts(const Parts& parts) { m_parts = parts; }

    int Day() const { return m_day; }
    void SetDay(int day);
    const Zarnith::Skin* Skin() const { return m_skin; }
    void SetSkin(const Zarnith::Skin* skin) { m_skin = skin; }
    // The skin's picture; none without a skin.
    std::shared_ptr<const Engine::Sprite> Sprite() const;

    void Unlock() { (void)UnlockAsync(); }
    Engine::Task<> UnlockAsync();
    void Check();
    void StopAnimation();
    bool IsChecked() const;
    bool IsBursting() const;
    bool HasOutline() const;

private:
    Parts m_parts;
    int m_day = 0;
    const Zarnith::Skin* m_skin = nullptr;
};
} // namespace Zarnith
