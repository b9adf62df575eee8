/*
 * The constructor puts a RoutineRunner into the scene, and InstallBindings gives it to a new
 * SkinPictures, which dresses the skin database before it is bound itself. SkinDatabase must
 * already be resolvable at that point.
 */
#include "Scenes/Game/SkinPicturesInstaller.h"

#include <memory>

#include "Common/RoutineRunner.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Scene.h"
#include "Progression/SkinDatabase.h"
#include "Progression/SkinPictures.h"

namespace Zarnith
{
SkinPicturesInstaller::SkinPicturesInstaller(Engine::Scene& scene)
    : m_runner(scene.CreateObject("AssetBundles").AddComponent<Moltrask::RoutineRunner>())
{
}

void SkinPicturesInstaller::InstallBindings(Engine::Container& c)
{
    auto pictures = std::make_shared<SkinPictures>(m_runner);
    pictures->Dress(c.Resolve<SkinDatabase>());
    c.BindInstance(std::move(pictures));
}
} // namespace Zarnith
