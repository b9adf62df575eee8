#pragma once
#include "Platform/Engine/Injection/Installer.h"

namespace Zarnith
{
class EffectsSet;

// The gameplay scene's sound, bound only when audio is on: the effects set made from its template,
// the gameplay effects, the sound-event pool, the drum and, in survival, the survival music. The
// drum's place in the restart order (after the timeline) is bound by the scene's installer with
// the other restartables: Bind<IRestartable>().To<DrumSystem>(). The drum's settings record comes
// from the settings asset.
class GameplayAudioInstaller final : public Engine::IInstaller
{
public:
    GameplayAudioInstaller(EffectsSet& effects, bool isSurvival) : m_effects(effects), m_isSurvival(isSurvival) {}

    void InstallBindings(Engine::Container& container) override;

private:
    EffectsSet& m_effects;
    bool m_isSurvival;
};
} // namespace Zarnith
