#pragma once
#include <functional>

#include "Flow/MenuPopup.h"
#include "Gameplay/Core/PracticeRequest.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
class GameController;
class Level;

// The terms of a practice of the chosen level: its first and last bar, the speed (50 to 100%, in
// steps of 5), no fail and loop; StartPractice plays it.
class PracticePopup final : public MenuPopup
{
public:
    static constexpr int kMovesPerBar = 4;
    static constexpr double kSpeedStep = 0.05;
    static constexpr int kMostSpeedSteps = 10; // 50% + 10 x 5% = 100%

    const char* Name() const override { return "PracticePopup"; }

    struct Labels
    {
        Engine::Text* title = nullptr;
        Engine::Text* bars = nullptr;
        Engine::Text* speed = nullptr;
        Engine::Text* terms = nullptr; // no fail, loop
    };
    void SetParts(Labels labels) { m_labels = labels; }
    // `movesOf` answers how many moves a level has.
    void Initialize(CommonSfx* sfx, GameController& gameController, std::function<int(const Level&)> movesOf);

    using MenuPopup::Show;
    // The whole level at full speed, no fail, once: the start of every choice.
    void Show(const Level& level);

    // The buttons.
    void MoveFrom(int bars);
    void MoveTo(int bars);
    void ChangeSpeed(int steps);
    void ToggleNoFail();
    void ToggleLoop();
    void StartPractice();

    // What StartPractice would ask for.
    PracticeRequest Request() const;

private:
    void Refresh();
    double BarSeconds() const;

    Labels m_labels;
    std::function<int(const Level&)> m_movesOf;
    GameController* m_gameController = nullptr;
    const Level* m_level = nullptr;
    int m_barCount = 1;
    int m_firstBar = 0; // from 0
    int m_lastBar = 0;  // included
    int m_speedSteps = kMostSpeedSteps; // of kSpeedStep above 50%
    bool m_noFail = true;
    bool m_loop = false;
};
} // namespace Zarnith
