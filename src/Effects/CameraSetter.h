#pragma once
#include "Common/Event.h"
#include "Platform/Engine/Component.h"

namespace Engine
{
class Scene;
}

namespace Zarnith
{
// Keeps its canvas on the main camera of whatever screen is loaded: a long-lived canvas (the
// game-wide dialogs) follows each screen's camera, and never keeps one whose scene has gone.
class CameraSetter final : public Engine::Component
{
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Follow(Engine::Scene&);

    Moltrask::EventToken m_loaded;
    Moltrask::EventToken m_unloaded;
};
} // namespace Zarnith
