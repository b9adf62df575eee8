#pragma once
#include <memory>
#include <string>

#include "Platform/Engine/Rendering/Sprite.h"

namespace Zarnith
{
class Quest;

// A cosmetic variant of one kind of thing on the play field. Id 0 is the default of its kind.
class Skin
{
public:
    int Id() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const std::string& Description() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    // Shared with the renderers that draw it; never null.
    const std::shared_ptr<const Engine::Sprite>& Sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite) { m_sprite = std::move(sprite); }
    // The unlock condition; none means the skin never unlocks through quests.
    const Zarnith::Quest* Quest() const { return m_quest; }
    void SetQuest(const Zarnith::Quest* quest) { m_quest = quest; }

private:
    int m_id = 0;
    std::string m_description;
    std::shared_ptr<const Engine::Sprite> m_sprite = std::make_shared<Engine::Sprite>();
    const Zarnith::Quest* m_quest = nullptr;
};
} // namespace Zarnith
