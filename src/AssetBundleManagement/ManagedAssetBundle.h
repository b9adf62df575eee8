#pragma once
#include "AssetBundleManagement/IAssetBundle.h"
#include "Platform/AssetBundles/AssetBundle.h"
#include "Platform/AssetBundles/AssetBundleRequests.h"

namespace Moltrask::AssetBundleManagement
{
class AssetBundleManager;

// One bundle of the set as the manager keeps it: the engine bundle while loaded, its users and
// whether all its assets have been loaded once.
class ManagedAssetBundle final : public IAssetBundle
{
public:
    ManagedAssetBundle(std::string name, AssetBundleManager& manager) : m_name(std::move(name)), m_manager(manager) {}

    const std::shared_ptr<Engine::AssetBundle>& AssetBundle() const { return m_assetBundle; }
    void SetAssetBundle(std::shared_ptr<Engine::AssetBundle> bundle) { m_assetBundle = std::move(bundle); }
    void SetUsedBy(int users) { m_usedBy = users; }
    void SetFullyLoaded(bool fullyLoaded) { m_fullyLoaded = fullyLoaded; }
    // The load of the bundle's file under way, which a second user waits for instead of loading
    // the file again.
    const std::shared_ptr<Engine::AssetBundleCreateRequest>& PendingLoad() const { return m_pendingLoad; }
    void SetPendingLoad(std::shared_ptr<Engine::AssetBundleCreateRequest> request) { m_pendingLoad = std::move(request); }

    const std::string& Name() const override { return m_name; }
    int UsedBy() const override { return m_usedBy; }
    bool FullyLoaded() const override { return m_fullyLoaded; }
    bool IsLoaded() const override { return m_assetBundle != nullptr; }
    bool IsScene() const override;
    std::optional<std::vector<std::string>> AssetsNames() override;
    bool HasMainAsset() const override { return MainAsset() != nullptr; }
    std::shared_ptr<Engine::TextAsset> MainAsset() const override;
    const std::vector<std::string>& AllDependencies() override;
    const std::vector<std::string>& DirectDependencies() override;

private:
    std::shared_ptr<Engine::AssetBundle> m_assetBundle;
    std::shared_ptr<Engine::AssetBundleCreateRequest> m_pendingLoad;
    std::string m_name;
    std::optional<std::vector<std::string>> m_allDependencies;
    std::optional<std::vector<std::string>> m_directDependencies;
    int m_usedBy = 0;
    bool m_fullyLoaded = false;
    std::optional<std::vector<std::string>> m_assetsNames;
    AssetBundleManager& m_manager;
};
} // namespace Moltrask::AssetBundleManagement
