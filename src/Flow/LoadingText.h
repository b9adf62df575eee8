#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
// "Loading", "Loading.", "Loading..", "Loading...": one more dot every kDuration, on real time.
class LoadingText final : public Engine::Component
{
public:
    static constexpr float kDuration = 0.3f;
    static constexpr const char* kFrames[] = {"Loading", "Loading.", "Loading..", "Loading..."};

    void SetText(Engine::Text& text) { m_text = &text; }

protected:
    void Update() override;

private:
    Engine::Text* m_text = nullptr;
    int m_index = 0;
    float m_elapsed = 0.0f;
};
} // namespace Zarnith
