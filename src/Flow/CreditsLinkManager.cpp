/*
 * Asks the text for the link under the pointer and opens it if there is one.
 */
#include "Flow/CreditsLinkManager.h"

#include "Platform/Browser/UrlOpener.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/UI/Text.h"

namespace Zarnith
{
void CreditsLinkManager::OnClick()
{
    if (const std::string* link = m_text.LinkAt(Engine::Input::PointerPosition()))
        Engine::UrlOpener::Open(*link);
}
} // namespace Zarnith
