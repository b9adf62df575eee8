/*
 * Answers queries about one bundle from the engine bundle while it is loaded, and takes
 * dependencies from the manager's manifest, caching the lists it obtains.
 */
#include "AssetBundleManagement/ManagedAssetBundle.h"

#include "AssetBundleManagement/AssetBundleManager.h"
#include "Platform/AssetBundles/AssetBundleManifest.h"

namespace Moltrask::AssetBundleManagement
{
bool ManagedAssetBundle::IsScene() const
{
    return m_assetBundle ? m_assetBundle->IsStreamedSceneAssetBundle() : m_manager.IsSceneName(m_name);
}

std::optional<std::vector<std::string>> ManagedAssetBundle::AssetsNames()
{
    // Scene bundles give scene paths instead of asset names. Once cached, the list survives
    // unloading; before the first load nothing is stored, so a later call tries again.
    if (!m_assetsNames && m_assetBundle)
        m_assetsNames = m_assetBundle->IsStreamedSceneAssetBundle() ? m_assetBundle->GetAllScenePaths()
                                                                     : m_assetBundle->GetAllAssetNames();
    return m_assetsNames;
}

std::shared_ptr<Engine::TextAsset> ManagedAssetBundle::MainAsset() const
{
    return m_assetBundle ? m_assetBundle->MainAsset() : nullptr;
}

const std::vector<std::string>& ManagedAssetBundle::AllDependencies()
{
    // An empty list is cached too, so a bundle without dependencies asks the manifest only once.
    if (!m_allDependencies)
        m_allDependencies = m_manager.AssetBundleManifest().GetAllDependencies(m_name);
    return *m_allDependencies;
}

const std::vector<std::string>& ManagedAssetBundle::DirectDependencies()
{
    if (!m_directDependencies)
        m_directDependencies = m_manager.AssetBundleManifest().GetDirectDependencies(m_name);
    return *m_directDependencies;
}
} // namespace Moltrask::AssetBundleManagement
