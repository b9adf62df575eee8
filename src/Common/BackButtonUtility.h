#pragma once
#include <functional>
#include <vector>

#include "Platform/Engine/Component.h"

namespace Moltrask
{
// The device's back key (Escape here): a last-in-first-out stack of handlers, of which only the
// top one runs when the key is released. The game keeps one such component in its game-wide
// scene; while it is disabled the back key does nothing.
class BackButtonUtility final : public Engine::Component
{
public:
    static void PushHandler(std::function<void()> action);
    // Pops the top handler; popping an empty stack breaks the contract and throws.
    static void PopHandler();
    static std::size_t HandlerCount();

    static void Enable();
    static void Disable();
    // Sends the application to the background; desktops have no such thing, so it quits.
    static void MoveToBackground();
    static void Quit();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::vector<std::function<void()>>& Handlers();
    static void SetInstanceEnabled(bool enabled);
    static BackButtonUtility* s_instance;
};
} // namespace Moltrask
