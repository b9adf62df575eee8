#pragma once
#include "Platform/Engine/Component.h"

namespace Moltrask::Zarnith
{
// The trailer's last step, bound to a button: its closing scene replaces what is shown.
class TrailerSceneLoader final : public Engine::Component
{
public:
    static constexpr const char* kEndingScene = "TrailerEnding";

    void Load();
};
} // namespace Moltrask::Zarnith
