#pragma once
#include <string>

namespace Zarnith
{
class Quest;

// A hand-made level: its number (which also names its text file), text, goal and beat length.
class Level
{
public:
    int Id() const { return m_id; }
    void SetId(int id) { m_id = id; }
    const std::string& Description() const { return m_description; }
    void SetDescription(std::string description) { m_description = std::move(description); }
    const Zarnith::Quest* Quest() const { return m_quest; }
    void SetQuest(const Zarnith::Quest* quest) { m_quest = quest; }
    float SecondsPerInterval() const { return m_secondsPerInterval; }
    void SetSecondsPerInterval(float seconds) { m_secondsPerInterval = seconds; }

private:
    int m_id = 0;
    std::string m_description;
    const Zarnith::Quest* m_quest = nullptr;
    float m_secondsPerInterval = 0.5f;
};
} // namespace Zarnith
