#pragma once
#include "Platform/Engine/Math.h"

namespace Engine
{
class Canvas;
class Scene;
} // namespace Engine

namespace Zarnith
{
// The UI half of the test card: one of every widget on a canvas, in the band under the title
// and in the columns beside the turning shape, so that a look (or a screenshot) shows the
// toolkit at work.
class TestCardWidgets
{
public:
    // Colours the screenshot test looks for.
    static constexpr Engine::Color kButtonColor = Engine::Color::FromHex(0x2E86DE);
    static constexpr Engine::Color kToggleColor = Engine::Color::FromHex(0x444444);
    static constexpr Engine::Color kCheckColor = Engine::Color::FromHex(0x27AE60);
    static constexpr Engine::Color kBarColor = Engine::Color::FromHex(0x333333);
    static constexpr Engine::Color kFillColor = Engine::Color::FromHex(0xF39C12);
    static constexpr float kFillAmount = 0.6f;
    static constexpr Engine::Color kListColor = Engine::Color::FromHex(0x1E1E2A);
    static constexpr Engine::Color kEvenItemColor = Engine::Color::FromHex(0x8E44AD);
    static constexpr Engine::Color kOddItemColor = Engine::Color::FromHex(0x16A085);
    static constexpr Engine::Color kFadingColor = Engine::Color::FromHex(0xE74C3C);
    static constexpr const char* kClickButtonName = "ClickButton";
    static constexpr int kListItems = 20;
    static constexpr int kSwatches = 12;
    static Engine::Color SwatchColor(int index);

    static Engine::Canvas& Build(Engine::Scene& scene);
};
} // namespace Zarnith
