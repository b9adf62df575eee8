#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Zarnith
{
class OverlayScreen;
class RhythmComposerController;

// The rhythm composer's own composition: persistence as the level composer has it, a random
// generator of its own, the level composer and the rhythm and level files in the player's data
// folder; of the game around it, what Play needs.
class RhythmComposerInstaller final : public Engine::IInstaller
{
public:
    RhythmComposerInstaller(RhythmComposerController& controller, OverlayScreen& overlay)
        : m_controller(controller), m_overlay(overlay)
    {
    }
    void InstallBindings(Engine::Container& container) override;

private:
    RhythmComposerController& m_controller;
    OverlayScreen& m_overlay;
};
} // namespace Zarnith
