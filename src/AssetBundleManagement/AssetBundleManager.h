#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AssetBundleManagement/AssetAddress.h"
#include "AssetBundleManagement/ManagedAssetBundle.h"
#include "AssetBundleManagement/SlowEngineOperation.h"
#include "Platform/AssetBundles/AssetBundleManifest.h"

namespace Moltrask::AssetBundleManagement
{
// Keeps track of the bundles of a set: which exist and depend on which, which scene lives in
// which bundle, how many users each loaded bundle has, and where every loaded asset came from.
// Bundles load on first use and unload when their last user is done; using a bundle with its
// dependencies counts a use of each of them too. Every operation is a slow operation that the
// caller executes at once or steps as a routine. A start that fails changes no count.
class AssetBundleManager
{
public:
    using Asset = std::shared_ptr<Engine::TextAsset>;
    static constexpr const char* kCommonBundle = "common";

    // The set shipped for this platform, under the streaming-assets folder.
    explicit AssetBundleManager(IRoutineRunner& runner);
    // The set in the given folder.
    AssetBundleManager(IRoutineRunner& runner, std::string basePath);
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    const std::vector<std::string>& AssetBundlesNames() const { return m_allBundlesName; }
    const std::vector<std::string>& AssetBundlesWithVariantsNames() const { return m_allBundlesWithVariant; }
    std::map<std::string, const IAssetBundle*> AssetBundles() const;
    const Engine::AssetBundleManifest& AssetBundleManifest() const { return *m_manifest; }
    const std::string& BaseUrl() const { return m_basePath; }
    std::string GetAssetBundlePath(const std::string& assetBundleName) const { return m_basePath + assetBundleName; }

    // These throw "AssetBundle {0} doesn't exist" for a name the manifest does not list.
    std::unique_ptr<SlowOperation<>> StartUsingBundle(const std::string& assetBundleName, bool loadAllAssets);
    std::unique_ptr<SlowOperation<>> FinishUsingBundle(const std::string& assetBundleName, bool loadAllAssets);
    std::unique_ptr<SlowOperation<Asset>> LoadAsset(const std::string& assetBundleName, const std::string& assetName);
    std::unique_ptr<SlowOperation<>> UnloadAsset(const std::string& assetBundleName, const std::string& assetName);
    // The asset from the loaded bundle, else nothing; counts no use.
    Asset GetAsset(const std::string& assetBundleName, const std::string& assetName);

    std::unique_ptr<SlowOperation<>> LoadSceneDependencies(const std::string& sceneName, bool loadAssets);
    std::unique_ptr<SlowOperation<>> UnloadSceneDependencies(const std::string& sceneName);

    const AssetAddress* GetAddressOf(const Asset& asset) const;
    const std::map<Asset, AssetAddress>& GetAddressedAssets() const { return m_addressedAssets; }
    // The first address an asset gets stays.
    void SetAddressedAsset(const Asset& asset, const std::string& assetBundleName, const std::string& assetName);
    void SetAddressedAssets(const std::string& assetBundleName, const std::vector<Asset>& assets);

    bool IsSceneName(const std::string& name) const { return m_scenesToAssetBundles.contains(name); }
    ManagedAssetBundle* BundleOfScene(const std::string& sceneName) const;
    ManagedAssetBundle& Managed(const std::string& assetBundleName);
    IRoutineRunner& Runner() { return m_runner; }

    class LoadingAssetBundle;
    class FullyLoadingAssetBundle;
    class LoadingAssetFromBundle;
    class StartUsingAssetBundle;
    class FinishUsingAssetBundle;
    class LoadingAssetBundleDependencies;
    class UnloadingAssetBundleDependencies;
    class LoadingSceneDependencies;
    class UnloadingSceneDependencies;
    class LoadingAsset;
    class UnloadingAsset;

private:
    void RequireBundle(const std::string& assetBundleName) const;
    void Construct();

    std::vector<std::string> m_allBundlesName;
    std::vector<std::string> m_allBundlesWithVariant;
    std::map<std::string, ManagedAssetBundle*> m_scenesToAssetBundles;
    std::map<std::string, std::unique_ptr<ManagedAssetBundle>> m_managedAssetBundles;
    std::map<Asset, AssetAddress> m_addressedAssets;
    std::shared_ptr<Engine::AssetBundleManifest> m_manifest;
    std::shared_ptr<Engine::AssetBundle> m_manifestBundle;
    std::string m_basePath;
    IRoutineRunner& m_runner;
};

// The bundle file, loaded at once or on a later frame. Loads of the same file under way are
// shared: the operation may be given the request it waits for.
class AssetBundleManager::LoadingAssetBundle final : public SlowEngineOperation<std::shared_ptr<Engine::AssetBundle>>
{
public:
    explicit LoadingAssetBundle(std::string path, std::shared_ptr<Engine::AssetBundleCreateRequest> shared = {})
        : m_path(std::move(path)), m_shared(std::move(shared))
    {
    }
    const std::string& Path() const { return m_path; }
    std::shared_ptr<Engine::AssetBundle> ExecuteResult() override;
    std::string ToString() const override { return "Loading of AssetBundle at " + m_path; }
    const std::shared_ptr<Engine::AssetBundleCreateRequest>& Request() const { return m_shared; }

protected:
    std::shared_ptr<Engine::AsyncOperation> GetEngineOperation() override;
    std::shared_ptr<Engine::AssetBundle> GetResult(const Engine::AsyncOperation& operation) override;

private:
    std::string m_path;
    std::shared_ptr<Engine::AssetBundleCreateRequest> m_shared;
};

// Every asset of a loaded bundle.
class AssetBundleManager::FullyLoadingAssetBundle final
    : public SlowEngineOperation<std::optional<std::vector<AssetBundleManager::Asset>>>
{
public:
    explicit FullyLoadingAssetBundle(std::shared_ptr<Engine::AssetBundle> assetBundle)
        : m_assetBundle(std::move(assetBundle))
    {
    }
    std::optional<std::vector<Asset>> ExecuteResult() override;
    std::string ToString() const override { return "Loading all the assets in AssetBundle " + m_assetBundle->Name(); }

protected:
    std::shared_ptr<Engine::AsyncOperation> GetEngineOperation() override { return m_assetBundle->LoadAllAssetsAsync(); }
    std::optional<std::vector<Asset>> GetResult(const Engine::AsyncOperation& operation) override;

private:
    std::shared_ptr<Engine::AssetBundle> m_assetBundle;
};

// One asset of a loaded bundle; its address is recorded.
class AssetBundleManager::LoadingAssetFromBundle final : public SlowEngineOperation<AssetBundleManager::Asset>
{
public:
    LoadingAssetFromBundle(std::string assetName, std::shared_ptr<Engine::AssetBundle> assetBundle,
                           AssetBundleManager& manager)
        : m_assetName(std::move(assetName)), m_assetBundle(std::move(assetBundle)), m_manager(manager)
    {
    }
    Asset ExecuteResult() override;
    std::string ToString() const override
    {
        return "Loading of Engine.TextAsset" + m_assetName + " from AssetBundle " + m_assetBundle->Name();
    }

protected:
    std::shared_ptr<Engine::AsyncOperation> GetEngineOperation() override { return m_assetBundle->LoadAssetAsync(m_assetName); }
    Asset GetResult(const Engine::AsyncOperation& operation) override;

private:
    std::string m_assetName;
    std::shared_ptr<Engine::AssetBundle> m_assetBundle;
    AssetBundleManager& m_manager;
};

// Counts a use of a bundle (and of its dependencies), loading what is not loaded yet.
class AssetBundleManager::StartUsingAssetBundle final : public SlowOperation<ManagedAssetBundle*>
{
public:
    StartUsingAssetBundle(std::string assetBundleName, bool loadAllAssets, bool includeDependencies,
                          AssetBundleManager& manager)
        : m_assetBundleName(std::move(assetBundleName)), m_loadAllAssets(loadAllAssets),
          m_includeDependencies(includeDependencies), m_manager(manager)
    {
    }
    ManagedAssetBundle* ExecuteResult() override;
    Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) override;

private:
    // Gives back what this start took, stores the error and answers nothing.
    ManagedAssetBundle* FailWith(const std::string& message, ManagedAssetBundle& bundle, bool wasLoaded,
                  const std::vector<std::string>& startedDependencies);
    void RecordAllAssets(ManagedAssetBundle& bundle, const std::vector<Asset>& assets);

    std::string m_assetBundleName;
    bool m_loadAllAssets;
    bool m_includeDependencies;
    AssetBundleManager& m_manager;
};

// Gives back a use of a bundle (and of its dependencies); the last user unloads it.
class AssetBundleManager::FinishUsingAssetBundle final : public SlowOperation<>
{
public:
    FinishUsingAssetBundle(std::string assetBundleName, bool destroyAssetsWhenUnused, bool includeDependencies,
                           AssetBundleManager& manager)
        : m_assetBundleName(std::move(assetBundleName)), m_destroyAssetsWhenUnused(destroyAssetsWhenUnused),
          m_includeDependencies(includeDependencies), m_manager(manager)
    {
    }
    // Starts the routine; without dependencies its whole work is done when this returns.
    void Execute() override;
    // Throws when the bundle is not loaded.
    Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) override;
    // The work itself, which never needs a later frame.
    void Finish();

private:
    std::string m_assetBundleName;
    bool m_destroyAssetsWhenUnused;
    bool m_includeDependencies;
    AssetBundleManager& m_manager;
};

// The public wrappers: a start or finish of a bundle, a scene's bundle or an asset's bundle,
// whose errors carry their own context.
class AssetBundleManager::LoadingAssetBundleDependencies final : public SlowOperation<>
{
public:
    LoadingAssetBundleDependencies(std::string assetBundleName, bool loadAllAssets, AssetBundleManager& manager)
        : m_assetBundleName(std::move(assetBundleName)), m_loadAllAssets(loadAllAssets), m_manager(manager)
    {
    }
    void Execute() override;
    Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) override;

private:
    std::string m_assetBundleName;
    bool m_loadAllAssets;
    AssetBundleManager& m_manager;
};

class AssetBundleManager::UnloadingAssetBundleDependencies final : public SlowOperation<>
{
public:
    UnloadingAssetBundleDependencies(std::string assetBundleName, AssetBundleManager& manager)
        : m_assetBundleName(std::move(assetBundleName)), m_manager(manager)
    {
    }
    void Execute() override;
    Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) override;

private:
    std::string m_assetBundleName;
    AssetBundleManager& m_manager;
};

class AssetBundleManager::LoadingSceneDependencies final : public SlowOperation<>
{
public:
    LoadingSceneDependencies(std::string sceneName, bool loadAllAssets, AssetBundleManager& manager)
        : m_sceneName(std::move(sceneName)), m_loadAllAssets(loadAllAssets), m_manager(manager)
    {
    }
    void Execute() override;
    Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) override;

private:
    std::string m_sceneName;
    bool m_loadAllAssets;
    AssetBundleManager& m_manager;
};

class AssetBundleManager::UnloadingSceneDependencies final : public SlowOperation<>
{
public:
    UnloadingSceneDependencies(std::string sceneName, AssetBundleManager& manager)
        : m_sceneName(std::move(sceneName)), m_manager(manager)
    {
    }
    void Execute() override;
    Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) override;

private:
    std::string m_sceneName;
    AssetBundleManager& m_manager;
};

// One use of the bundle and its dependencies, then the asset; a failed asset load gives the
// use back.
class AssetBundleManager::LoadingAsset final : public SlowOperation<AssetBundleManager::Asset>
{
public:
    LoadingAsset(std::string assetBundleName, std::string assetName, AssetBundleManager& manager)
        : m_assetBundleName(std::move(assetBundleName)), m_assetName(std::move(assetName)), m_manager(manager)
    {
    }
    Asset ExecuteResult() override;
    Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) override;

private:
    std::string Context() const { return "Error while loading dependencies of Asset (" + m_assetBundleName + ", " + m_assetName + "): "; }
    void GiveBackUse();

    std::string m_assetBundleName;
    std::string m_assetName;
    AssetBundleManager& m_manager;
};

class AssetBundleManager::UnloadingAsset final : public SlowOperation<>
{
public:
    UnloadingAsset(std::string assetBundleName, std::string assetName, AssetBundleManager& manager)
        : m_assetBundleName(std::move(assetBundleName)), m_assetName(std::move(assetName)), m_manager(manager)
    {
    }
    void Execute() override;
    Engine::Task<> ExecuteAsync(Engine::LifetimeToken owner) override;

private:
    std::string m_assetBundleName;
    std::string m_assetName;
    AssetBundleManager& m_manager;
};
} // namespace Moltrask::AssetBundleManagement
