#pragma once
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Tweening/Sequence.h"

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Moltrask::Zarnith
{
// A countdown of whole seconds before a scene's content shows: when enabled it shows the delay,
// then counts it down once a second; at 0 it hides itself and shows the content. A delay of zero
// or less shows the content at once.
class TrailerLoading final : public Engine::Component
{
public:
    int Delay() const { return m_delay; }
    void SetDelay(int seconds) { m_delay = seconds; }
    void SetLoadingLabel(Engine::Text& label) { m_loadingLabel = &label; }
    void SetScene(Engine::GameObject& scene) { m_scene = &scene; }
    int Remaining() const { return m_remaining; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void Tick();
    void Finish();

    int m_delay = 3;
    Engine::Text* m_loadingLabel = nullptr;
    Engine::GameObject* m_scene = nullptr;
    int m_remaining = 0;
    Engine::Sequence m_countdown;
};
} // namespace Moltrask::Zarnith
