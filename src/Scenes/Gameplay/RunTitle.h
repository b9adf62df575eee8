#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
class GameController;
class SaveController;

// Names what is being played under the score: the level and its mode, or survival with the best
// score to beat.
class RunTitle final : public Engine::Component
{
public:
    explicit RunTitle(Engine::Text& text) : m_text(text) {}

    void Initialize(GameController& gameController, SaveController& saveController);

private:
    Engine::Text& m_text;
};
} // namespace Zarnith
