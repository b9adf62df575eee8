#pragma once
#include "Platform/Engine/Component.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
// Opens the link of the credits text under the pointer in the browser; a click beside every link
// does nothing.
class CreditsLinkManager final : public Engine::Component
{
public:
    explicit CreditsLinkManager(Engine::Text& text) : m_text(text) {}

    // Bound to a click on the text.
    void OnClick();

private:
    Engine::Text& m_text;
};
} // namespace Zarnith
