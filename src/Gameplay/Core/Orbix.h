#pragma once
#include "Common/Event.h"
#include "Gameplay/Core/Angle.h"
#include "Gameplay/Core/IRestartable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Tweening/Tween.h"

namespace Zarnith
{
// The eye: every Rotate() turns it a quarter turn clockwise in kTurnSeconds. It is open along one
// diagonal and closed along the other; which one alternates with every quarter turn.
class Orbix : public Engine::Component, public IRestartable
{
public:
    static constexpr float kTurnSeconds = 0.125f;

    static Moltrask::Angle GetAngle(int orientation);

    // A tap mid-turn abandons that turn where the eye stands and turns on to the next orientation.
    void Rotate();
    // Whether the eye is open towards the direction (judged by its present, possibly mid-turn, rotation).
    bool IsEmptyAtAngle(Moltrask::Angle angle) const;
    void Restart() override;

    int CurrentOrientation() const { return m_currentOrientation; }
    bool IsTurning() const { return m_tween.IsActive(); }

    // A turn completed and the eye stands exactly at its orientation.
    Moltrask::Event<> Rotated;

protected:
    void OnDestroy() override;

private:
    void CompleteTurn();

    int m_currentOrientation = 0;
    int m_direction = 1;
    Engine::Tween m_tween;
};
} // namespace Zarnith
