#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Input.h"

namespace Moltrask
{
// The device's back key (the input's back keys: Escape and a pad's B and Back unless the player
// chose others): a last-in-first-out stack of handlers, of which only the top one runs when the key
// is released. Screens and popups close in any order, so each removes
// the handler its push returned, never "the top one". The game keeps one such component in its
// game-wide scene; it is the only reader of the key, so one press is handled once.
class BackButtonUtility final : public Engine::Component
{
public:
    // Identifies one pushed handler or one hold on the key; 0 is never issued.
    using Token = std::uint64_t;

    static Token PushHandler(std::function<void()> action);
    // Removes the handler that pushing returned; a token removed before (or 0) changes nothing.
    static bool RemoveHandler(Token token);
    static std::size_t HandlerCount();

    // Each caller holds the key off with its own token until it gives it back: one popup that
    // ends mid-hide cannot leave the key off for everybody, nor switch it on under another.
    static Token Disable();
    static void Enable(Token token);
    static bool IsEnabled();

    // Runs the top handler as a release of the key does; false when the key is off or nobody listens.
    static bool Press();

    // Sends the application to the background; desktops have no such thing, so it quits.
    static void MoveToBackground();
    static void Quit();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Handler
    {
        Token token;
        std::function<void()> action;
    };
    static bool TypedIntoAField(Engine::KeyCode key);
    static std::vector<Handler>& Handlers();
    static std::vector<Token>& Holds();
    static Token NextToken();
    static BackButtonUtility* s_instance;
};
} // namespace Moltrask
