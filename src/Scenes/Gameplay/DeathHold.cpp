#include "Scenes/Gameplay/DeathHold.h"

#include <algorithm>
#include <cmath>

#include "Gameplay/Core/GameplayEvents.h"
#include "Gameplay/Core/GameplayMetrics.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/InputSystem.h"
#include "Gameplay/Enemies/Enemy.h"
#include "Gameplay/Enemies/EnemySystem.h"
#include "Persistence/Preferences.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
namespace
{
// Four flashes over the hold.
constexpr double kFlashesPerSecond = 6.5;
constexpr float kSteadyCornerAlpha = 0.35f;
// The field's corner marks, inside its rim.
constexpr float kCornerInset = 4.15f;

// Where it got in: on the eye's rim, on the side it came from (its last place, or its road).
Engine::Vector3 EntryPoint(Engine::Vector3 last, SpawnLocation corner)
{
    Engine::Vector2 direction{last.x, last.y};
    if (direction.Magnitude() < 0.05f)
        direction = GameplayMetrics::GetSpawnPosition(corner);
    const float length = direction.Magnitude();
    if (length < 1e-4f)
        return {};
    const float reach = GameplayMetrics::DeathToOriginDistance();
    return {direction.x / length * reach, direction.y / length * reach, 0.0f};
}

Engine::Vector3 CornerPoint(SpawnLocation corner)
{
    const Engine::Vector2 spawn = GameplayMetrics::GetSpawnPosition(corner);
    return {spawn.x < 0 ? -kCornerInset : kCornerInset, spawn.y < 0 ? -kCornerInset : kCornerInset, 0.0f};
}
} // namespace

void DeathHold::Initialize(GameplayState& state, GameplayEvents& timeline, EnemySystem& enemies, InputSystem& input)
{
    m_state = &state;
    m_timeline = &timeline;
    m_enemies = &enemies;
    m_input = &input;
    m_enemies->EnemyCollected.Add(this, &DeathHold::OnEnemyCollected);
    m_input->TapRefused.Add(this, &DeathHold::OnTapRefused);
    m_state->PhaseChanged.Add(this, &DeathHold::OnPhaseChanged);
    ShowMarks(false);
}

void DeathHold::OnDestroy()
{
    if (m_state == nullptr)
        return;
    m_enemies->EnemyCollected.RemoveAll(this);
    m_input->TapRefused.RemoveAll(this);
    m_state->PhaseChanged.RemoveAll(this);
}

double DeathHold::Now() const { return Engine::Time::State().UnscaledTime(); }

void DeathHold::OnEnemyCollected(Enemy& enemy)
{
    if (enemy.Type() != EnemyType::Bad)
        return;
    m_deathPlace = enemy.GetTransform().Position();
    m_deathCorner = enemy.Corner();
    m_deathClock = m_timeline->ClockTimeAt(m_timeline->Position());
    m_lateSaid = false;
}

// Whichever of the controller and this hears the arrival first, the phase tells: the offer is only
// ever a death's, and a lost run that was not held at this instant has just died.
bool DeathHold::RunWasJustLost() const
{
    const GameplayPhase phase = m_state->Phase();
    const GameplayResult result = m_state->Result();
    const bool lost = phase == GameplayPhase::MaybeContinue ||
                      (phase == GameplayPhase::GameOver &&
                       (result == GameplayResult::SurvivalLost || result == GameplayResult::LevelLost));
    return lost && m_heldPosition != m_timeline->Position();
}

void DeathHold::AfterHold(std::function<void()> action)
{
    if (!IsHolding() && RunWasJustLost())
        Begin();
    if (IsHolding())
        m_pending.push_back(std::move(action));
    else
        action();
}

void DeathHold::Begin()
{
    m_holdStart = Now();
    m_heldPosition = m_timeline->Position();
    if (m_parts.mark != nullptr)
        m_parts.mark->GetTransform().SetPosition(EntryPoint(m_deathPlace, m_deathCorner));
    if (m_parts.corner != nullptr)
        m_parts.corner->GetTransform().SetPosition(CornerPoint(m_deathCorner));
    ShowMarks(true);
    HoldStarted.Raise();
}

void DeathHold::End()
{
    m_holdStart.reset();
    if (m_parts.corner != nullptr)
        m_parts.corner->GetGameObject().SetActive(false);
    // Run what was held in order; an action may ask for another hold.
    std::vector<std::function<void()>> pending;
    pending.swap(m_pending);
    for (auto& action : pending)
        action();
}

void DeathHold::Update()
{
    if (!IsHolding())
        return;
    const double held = Now() - *m_holdStart;
    if (held + 1e-9 >= kHoldSeconds)
    {
        End();
        return;
    }
    if (m_parts.corner == nullptr)
        return;
    Engine::Color color = m_parts.corner->GetColor();
    // Under reduced motion the corner is lit, not flashed.
    color.a = Preferences::ReducedMotion()
                  ? kSteadyCornerAlpha
                  : static_cast<float>(0.5 + 0.5 * std::cos(held * kFlashesPerSecond * 2.0 * Engine::Mathf::kPi));
    m_parts.corner->SetColor(color);
}

void DeathHold::OnTapRefused()
{
    if (!m_deathClock || m_lateSaid || !m_heldPosition || *m_heldPosition != m_timeline->Position())
        return;
    const double scale = std::max(static_cast<double>(Engine::Time::State().TimeScale()), 1e-6);
    const double late = (Engine::Time::State().Time() - *m_deathClock) / scale;
    if (late < 0.0 || late > kLateTapSeconds)
        return;
    m_lateSaid = true;
    if (m_parts.note != nullptr)
    {
        m_parts.note->SetText(Engine::Debug::Format(kLateFormat, static_cast<int>(std::lround(late * 1000.0))));
        m_parts.note->GetGameObject().SetActive(true);
    }
    LateTap.Raise(late);
}

void DeathHold::OnPhaseChanged(GameplayPhase phase)
{
    // The marks stay under the dialog and go when the run goes on or starts again.
    if (phase != GameplayPhase::Setup && phase != GameplayPhase::Play)
        return;
    ShowMarks(false);
    m_deathClock.reset();
    // A restart drops what the hold still held back: its dialogs belong to the run that went.
    m_holdStart.reset();
    m_pending.clear();
}

void DeathHold::ShowMarks(bool visible)
{
    if (m_parts.mark != nullptr)
        m_parts.mark->GetGameObject().SetActive(visible);
    if (m_parts.corner != nullptr)
        m_parts.corner->GetGameObject().SetActive(visible);
    if (m_parts.note != nullptr && !visible)
        m_parts.note->GetGameObject().SetActive(false);
}
} // namespace Zarnith
