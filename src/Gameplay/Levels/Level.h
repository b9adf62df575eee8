#pragma once
#include <memory>
#include <string>

#include "Platform/Engine/Math.h"

namespace Engine
{
class Sprite;
}

namespace Zarnith
{
class Quest;

// A hand-made level: its number (which also names its text file), text, goal and beat length.
class Level
{
public:
    enum class Difficulty
    {
        Easy,
        Hard,
        Impossible
    };

    // Presentation of the level list, from the game's settings.
    struct Settings
    {
        int FirstHardId = 3;
        int FirstImpossibleId = 16;
        std::shared_ptr<const Engine::Sprite> Easy;
        std::shared_ptr<const Engine::Sprite> Hard;
        std::shared_ptr<const Engine::Sprite> Impossible;
        Engine::Color CompleteColor{0, 1, 0, 1};
        bool ScrollOnCategorySelection = false;

        // The icon of the level button at a list index.
        Difficulty DifficultyAt(int listIndex) const
        {
            if (listIndex < FirstHardId)
                return Difficulty::Easy;
            return listIndex < FirstImpossibleId ? Difficulty::Hard : Difficulty::Impossible;
        }
    };

    int Id() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const std::string& Description() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    const Zarnith::Quest* Quest() const { return m_quest; }
    void SetQuest(const Zarnith::Quest* quest) { m_quest = quest; }
    // A beat from a quick 0.05 s to a slow 10 s; outside it the timeline is not playable.
    static constexpr Engine::Range kSecondsPerIntervalRange{0.05, 10};
    float SecondsPerInterval() const { return m_secondsPerInterval; }
    void SetSecondsPerInterval(float seconds) { m_secondsPerInterval = seconds; }

private:
    int m_id = 0;
    std::string m_description;
    const Zarnith::Quest* m_quest = nullptr;
    float m_secondsPerInterval = 0.5f;
};
} // namespace Zarnith
