#include "Common/BackButtonUtility.h"

#include "Common/InvalidOperationException.h"
#include "Platform/Engine/Application.h"

namespace Moltrask
{
BackButtonUtility* BackButtonUtility::s_instance = nullptr;

std::vector<std::function<void()>>& BackButtonUtility::Handlers()
{
    static std::vector<std::function<void()>> s_handlers;
    return s_handlers;
}

void BackButtonUtility::PushHandler(std::function<void()> action) { Handlers().push_back(std::move(action)); }

void BackButtonUtility::PopHandler()
{
    auto& handlers = Handlers();
    if (handlers.empty())
        throw InvalidOperationException("No back button handler to pop");
    handlers.pop_back();
}

std::size_t BackButtonUtility::HandlerCount() { return Handlers().size(); }

void BackButtonUtility::SetInstanceEnabled(bool enabled)
{
    if (s_instance)
        s_instance->SetEnabled(enabled);
    else
        Engine::Debug::LogWarning("BackButtonUtility: no instance to {0}", enabled ? "enable" : "disable");
}

void BackButtonUtility::Enable() { SetInstanceEnabled(true); }
void BackButtonUtility::Disable() { SetInstanceEnabled(false); }

void BackButtonUtility::MoveToBackground() { Quit(); }

void BackButtonUtility::Quit() { Engine::Application::Current().Quit(); }

void BackButtonUtility::Awake() { s_instance = this; }

void BackButtonUtility::Update()
{
    auto& handlers = Handlers();
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::Escape) || handlers.empty())
        return;
    // The handler may pop itself or push another: run a copy.
    const std::function<void()> top = handlers.back();
    top();
}

void BackButtonUtility::OnDestroy()
{
    if (s_instance == this)
        s_instance = nullptr;
}
} // namespace Moltrask
