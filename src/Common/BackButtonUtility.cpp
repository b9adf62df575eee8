#include "Common/BackButtonUtility.h"

#include <algorithm>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/Gamepad.h"
#include "Platform/Engine/UI/InputField.h"

namespace Moltrask
{
BackButtonUtility* BackButtonUtility::s_instance = nullptr;

std::vector<BackButtonUtility::Handler>& BackButtonUtility::Handlers()
{
    // A function-local static is built on first use, so handlers can be pushed before any
    // component wakes.
    static std::vector<Handler> s_handlers;
    return s_handlers;
}

std::vector<BackButtonUtility::Token>& BackButtonUtility::Holds()
{
    static std::vector<Token> s_holds;
    return s_holds;
}

BackButtonUtility::Token BackButtonUtility::NextToken()
{
    static Token s_last = 0;
    // Handlers and holds draw from one counter, starting at 1, so 0 is free to mean no token.
    return ++s_last;
}

BackButtonUtility::Token BackButtonUtility::PushHandler(std::function<void()> action)
{
    const Token token = NextToken();
    Handlers().push_back(Handler{token, std::move(action)});
    return token;
}

bool BackButtonUtility::RemoveHandler(Token token)
{
    return std::erase_if(Handlers(), [token](const Handler& handler) { return handler.token == token; }) > 0;
}

std::size_t BackButtonUtility::HandlerCount() { return Handlers().size(); }

BackButtonUtility::Token BackButtonUtility::Disable()
{
    const Token token = NextToken();
    Holds().push_back(token);
    return token;
}

// Each Disable needs its own Enable: after two holds, releasing one still leaves the button off.
// An unknown token changes nothing.
void BackButtonUtility::Enable(Token token) { std::erase(Holds(), token); }

bool BackButtonUtility::IsEnabled() { return Holds().empty(); }

bool BackButtonUtility::Press()
{
    auto& handlers = Handlers();
    if (!IsEnabled() || handlers.empty())
        return false;
    // The handler may remove itself or push another: run a copy.
    const std::function<void()> top = handlers.back().action;
    top();
    return true;
}

void BackButtonUtility::MoveToBackground() { Quit(); }

void BackButtonUtility::Quit() { Engine::Application::Current().Quit(); }

void BackButtonUtility::Awake() { s_instance = this; }

void BackButtonUtility::Update()
{
    Engine::InputState& input = Engine::Input::State();
    for (Engine::KeyCode key : input.BackKeys())
        if (input.GetKeyUp(key) && !TypedIntoAField(key))
        {
            Press();
            return;
        }
}

// A back key a text field types (a letter, a digit, Backspace) is the field's while it has the
// focus; Escape and a pad's buttons are back keys everywhere.
bool BackButtonUtility::TypedIntoAField(Engine::KeyCode key)
{
    return Engine::InputField::Focused() != nullptr && key != Engine::KeyCode::Escape && !Engine::Gamepad::ButtonOf(key);
}

void BackButtonUtility::OnDestroy()
{
    // Awake lets the latest instance take over, so an older one being destroyed must not wipe the
    // shared lists.
    if (s_instance != this)
        return;
    s_instance = nullptr;
    // The game-wide scene ends with the application: nothing of this run may answer the next one's key.
    Handlers().clear();
    Holds().clear();
}
} // namespace Moltrask
