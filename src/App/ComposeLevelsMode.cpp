/*
 * Runs the composer over the resources and prints a line for each level id it returns; the exit
 * code is 1 when there are none, so a script can tell that nothing was composed.
 */
#include "App/ComposeLevelsMode.h"

#include <cstdio>

#include "DeveloperTools/LevelsFromRhythms.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Paths.h"

namespace Zarnith
{
int ComposeLevelsMode::Run(const LaunchOptions&)
{
    const LevelsFromRhythms composer(Engine::FileSystem::Default());
    const std::vector<int> composed = composer.ComposeAll();
    for (const int id : composed)
        std::printf("composed Level%02d.txt\n", id);
    std::printf("%zu levels written to %s\n", composed.size(), Engine::Paths::ResourcesFolder().string().c_str());
    return composed.empty() ? 1 : 0;
}
} // namespace Zarnith
