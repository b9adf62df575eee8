#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Zarnith
{
class RhythmComposerController;

// The rhythm composer's own composition: persistence as the level composer has it, a random
// generator of its own, the level composer and the rhythm and level files in the player's data
// folder.
class RhythmComposerInstaller final : public Engine::IInstaller
{
public:
    explicit RhythmComposerInstaller(RhythmComposerController& controller) : m_controller(controller) {}
    void InstallBindings(Engine::Container& container) override;

private:
    RhythmComposerController& m_controller;
};
} // namespace Zarnith
