#pragma once
#include <memory>

#include "Platform/Engine/Injection/Installer.h"

namespace Zarnith
{
class InputScript;
class InputSystem;

// Records every run of the play field as a replay and, when one is watched, plays its input.
class GameplayReplayInstaller final : public Engine::IInstaller
{
public:
    GameplayReplayInstaller(InputSystem& input, std::shared_ptr<InputScript> playback)
        : m_input(input), m_playback(std::move(playback))
    {
    }
    void InstallBindings(Engine::Container& container) override;

private:
    InputSystem& m_input;
    std::shared_ptr<InputScript> m_playback;
};
} // namespace Zarnith
