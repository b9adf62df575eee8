#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "Platform/Engine/Math.h"

namespace Engine
{
class Button;
class InputField;
class RectTransform;
class Scene;
class Text;
} // namespace Engine

namespace Zarnith
{
class ComposerButton;
class OverlayScreen;

// The screen the two composers share, opened over the game's screens like the settings: Back and
// the title, the id field, a light panel with the edited list (four entries to a line), a status
// line, rows of buttons and a line of key help. Back and the back key close it.
class ComposerLayout
{
public:
    static constexpr int kSortingOrder = 850;

    struct Parts
    {
        Engine::RectTransform* root = nullptr;
        OverlayScreen* overlay = nullptr;
        Engine::InputField* idInput = nullptr;
        Engine::InputField* display = nullptr;
        Engine::Text* status = nullptr; // what the last save or load did, as plain text
    };

    static Parts Build(Engine::Scene& scene, std::string_view title, std::string_view idLabel, std::string_view keyHelp);
    // A button of a row of buttons, centred at (x, y) of the reference frame.
    static ComposerButton& AddButton(Engine::Scene& scene, const Parts& parts, std::string name, std::string_view label,
                                     Engine::Vector2 centre, Engine::Vector2 size, const Engine::Color& color);
};
} // namespace Zarnith
