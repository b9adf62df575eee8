/*
 * Loads asset bundles on demand, counts their uses and unloads a bundle when its count falls to
 * zero. Construction reads the manifest, makes a managed entry for each bundle name and maps scene
 * names to bundles. The public calls hand out operation objects, which mostly wrap
 * StartUsingAssetBundle and FinishUsingAssetBundle, where the counting is done. A start that
 * succeeds must be matched by a finish with the same choice about dependencies, or the counts
 * drift. Failures are mostly kept in the operation, so callers test HasException or the result.
 */
#include "AssetBundleManagement/AssetBundleManager.h"

#include <filesystem>

#include "AssetBundleManagement/Utility.h"
#include "Common/InvalidOperationException.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Tasks/OperationWait.h"

namespace Moltrask::AssetBundleManagement
{
namespace
{
// Drops the folders and the extension: "Levels/Forest.unity" gives "Forest".
std::string SceneNameOf(const std::string& scenePath) { return std::filesystem::path(scenePath).stem().string(); }
} // namespace

AssetBundleManager::AssetBundleManager(IRoutineRunner& runner)
    : AssetBundleManager(runner, (Engine::Paths::StreamingAssetsFolder() / "AssetBundles" /
                                  Utility::GetFolderNameByPlatform()).string() + "/")
{
}

AssetBundleManager::AssetBundleManager(IRoutineRunner& runner, std::string basePath)
    : m_basePath(std::move(basePath)), m_runner(runner)
{
    // File names are appended directly to the base path, so it must end in a slash. An empty path
    // stays empty, which keeps names relative instead of pointing them at the root.
    if (!m_basePath.empty() && m_basePath.back() != '/')
        m_basePath += '/';
    Construct();
}

// Throws when the manifest is missing or a scene bundle is not what its name says. It runs inside
// the constructor, so no manager exists without a manifest.
void AssetBundleManager::Construct()
{
    m_manifestBundle = Engine::AssetBundle::LoadFromFile(m_basePath + Utility::GetManifestNameByPlatform());
    if (!m_manifestBundle)
        throw InvalidOperationException("Couldn't find the AssetBundle Manifest");
    const Asset manifestAsset = m_manifestBundle->LoadAsset(Engine::AssetBundleManifest::kAssetName);
    m_manifest = manifestAsset ? Engine::AssetBundleManifest::FromAsset(*manifestAsset) : nullptr;
    if (!m_manifest)
        throw InvalidOperationException("Couldn't find the AssetBundleManifest");
    // Recorded by hand, because the manifest was loaded straight from its bundle and not through
    // LoadingAssetFromBundle, which records addresses itself.
    SetAddressedAsset(manifestAsset, m_manifestBundle->Name(), Engine::AssetBundleManifest::kAssetName);

    m_allBundlesName = m_manifest->GetAllAssetBundles();
    m_allBundlesWithVariant = m_manifest->GetAllAssetBundlesWithVariant();
    for (const std::string& name : m_allBundlesName)
    {
        m_managedAssetBundles.emplace(name, std::make_unique<ManagedAssetBundle>(name, *this));
        // This start has no matching finish here, so its use keeps the common bundle loaded while
        // other users come and go.
        if (name == kCommonBundle)
            StartUsingAssetBundle(name, true, true, *this).Execute();
    }
    for (const std::string& name : m_allBundlesName)
    {
        // The name alone marks a scene bundle, and the search is case-sensitive: "scenes/forest"
        // is taken, "Scenes/forest" is passed over.
        if (name.find("scene") == std::string::npos)
            continue;
        // Opened without assets or dependencies, since only the list of scene paths is wanted. The
        // finish below uses the same choice, so just this one use is given back.
        ManagedAssetBundle* bundle = StartUsingAssetBundle(name, false, false, *this).ExecuteResult();
        if (bundle == nullptr || !bundle->IsScene())
            throw InvalidOperationException("AssetBundle named " + name + " is not a Scene Bundle");
        // The map points to the managed entry, not to the loaded bundle, so it stays valid after
        // the unload below. If two paths share a file name, the later one replaces the earlier.
        for (const std::string& path : bundle->AssetBundle()->GetAllScenePaths())
            m_scenesToAssetBundles[SceneNameOf(path)] = bundle;
        FinishUsingAssetBundle(name, true, false, *this).Execute();
    }
}

// Builds a new map on each call. The pointers are to entries the manager owns, so they must not be
// kept longer than the manager.
std::map<std::string, const IAssetBundle*> AssetBundleManager::AssetBundles() const
{
    std::map<std::string, const IAssetBundle*> view;
    for (const auto& [name, bundle] : m_managedAssetBundles)
        view.emplace(name, bundle.get());
    return view;
}

// The bundle and asset calls check the name here first, so a wrong name throws at the call and not
// later, when the operation runs.
void AssetBundleManager::RequireBundle(const std::string& assetBundleName) const
{
    if (!m_managedAssetBundles.contains(assetBundleName))
        throw InvalidOperationException("AssetBundle " + assetBundleName + " doesn't exist");
}

ManagedAssetBundle& AssetBundleManager::Managed(const std::string& assetBundleName)
{
    RequireBundle(assetBundleName);
    return *m_managedAssetBundles.at(assetBundleName);
}

// Null means that no bundle holds the scene. The scene operations take that as nothing to do, not
// as a failure.
ManagedAssetBundle* AssetBundleManager::BundleOfScene(const std::string& sceneName) const
{
    const auto found = m_scenesToAssetBundles.find(sceneName);
    return found == m_scenesToAssetBundles.end() ? nullptr : found->second;
}

std::unique_ptr<SlowOperation<>> AssetBundleManager::StartUsingBundle(const std::string& name, bool loadAllAssets)
{
    RequireBundle(name);
    return std::make_unique<LoadingAssetBundleDependencies>(name, loadAllAssets, *this);
}

std::unique_ptr<SlowOperation<>> AssetBundleManager::FinishUsingBundle(const std::string& name, bool)
{
    RequireBundle(name);
    return std::make_unique<UnloadingAssetBundleDependencies>(name, *this);
}

std::unique_ptr<SlowOperation<AssetBundleManager::Asset>> AssetBundleManager::LoadAsset(const std::string& bundleName,
                                                                                          const std::string& assetName)
{
    RequireBundle(bundleName);
    return std::make_unique<LoadingAsset>(bundleName, assetName, *this);
}

std::unique_ptr<SlowOperation<>> AssetBundleManager::UnloadAsset(const std::string& bundleName, const std::string& assetName)
{
    RequireBundle(bundleName);
    return std::make_unique<UnloadingAsset>(bundleName, assetName, *this);
}

// Does not load a bundle: one that is not loaded gives null. Otherwise the asset is loaded at once
// and its address recorded, but no use is counted, so holding the asset does not keep its bundle
// loaded.
AssetBundleManager::Asset AssetBundleManager::GetAsset(const std::string& bundleName, const std::string& assetName)
{
    ManagedAssetBundle& bundle = Managed(bundleName);
    if (!bundle.IsLoaded())
        return nullptr;
    return LoadingAssetFromBundle(assetName, bundle.AssetBundle(), *this).ExecuteResult();
}

// The scene name is not checked, unlike a bundle name, because a scene may be in no bundle.
std::unique_ptr<SlowOperation<>> AssetBundleManager::LoadSceneDependencies(const std::string& sceneName, bool loadAssets)
{
    return std::make_unique<LoadingSceneDependencies>(sceneName, loadAssets, *this);
}

std::unique_ptr<SlowOperation<>> AssetBundleManager::UnloadSceneDependencies(const std::string& sceneName)
{
    return std::make_unique<UnloadingSceneDependencies>(sceneName, *this);
}

// Null for an asset whose address was never recorded. The pointer leads into the manager's own
// map.
const AssetAddress* AssetBundleManager::GetAddressOf(const Asset& asset) const
{
    const auto found = m_addressedAssets.find(asset);
    return found == m_addressedAssets.end() ? nullptr : &found->second;
}

void AssetBundleManager::SetAddressedAsset(const Asset& asset, const std::string& bundleName, const std::string& assetName)
{
    // try_emplace keeps an existing entry, so an asset loaded again keeps the address it was first
    // given. Null assets are ignored, which lets callers pass a failed result straight in.
    if (asset)
        m_addressedAssets.try_emplace(asset, AssetAddress{bundleName, assetName});
}

void AssetBundleManager::SetAddressedAssets(const std::string& bundleName, const std::vector<Asset>& assets)
{
    for (const Asset& asset : assets)
        if (asset)
            SetAddressedAsset(asset, bundleName, asset->Name());
}

// ---- engine-level operations

std::shared_ptr<Engine::AssetBundle> AssetBundleManager::LoadingAssetBundle::ExecuteResult()
{
    SetResult(Engine::AssetBundle::LoadFromFile(m_path));
    // The failure is stored and null is returned, so StartUsingAssetBundle can add its own context
    // to the message.
    if (!Result())
        Fail("Failed to provide result during " + ToString());
    return Result();
}

std::shared_ptr<Engine::AsyncOperation> AssetBundleManager::LoadingAssetBundle::GetEngineOperation()
{
    // A request is made only when none is held. An operation that was given one already under way
    // waits for that one and does not open the file again.
    if (!m_shared)
        m_shared = Engine::AssetBundle::LoadFromFileAsync(m_path);
    return m_shared;
}

std::shared_ptr<Engine::AssetBundle> AssetBundleManager::LoadingAssetBundle::GetResult(const Engine::AsyncOperation& operation)
{
    // The cast is unchecked and relies on GetEngineOperation supplying a bundle create request.
    return static_cast<const Engine::AssetBundleCreateRequest&>(operation).GetAssetBundle();
}

std::optional<std::vector<AssetBundleManager::Asset>> AssetBundleManager::FullyLoadingAssetBundle::ExecuteResult()
{
    // Callers test the optional and not the list inside it, so an empty list counts as success.
    SetResult(m_assetBundle->LoadAllAssets());
    return Result();
}

std::optional<std::vector<AssetBundleManager::Asset>> AssetBundleManager::FullyLoadingAssetBundle::GetResult(
    const Engine::AsyncOperation& operation)
{
    return static_cast<const Engine::AssetBundleRequest&>(operation).AllAssets();
}

AssetBundleManager::Asset AssetBundleManager::LoadingAssetFromBundle::ExecuteResult()
{
    SetResult(m_assetBundle->LoadAsset(m_assetName));
    if (!Result())
        Fail("Failed to provide result during " + ToString());
    // Recorded under the bundle's own name and the name asked for, which is what GetAddressOf will
    // return unless the asset already had an address.
    m_manager.SetAddressedAsset(Result(), m_assetBundle->Name(), m_assetName);
    return Result();
}

AssetBundleManager::Asset AssetBundleManager::LoadingAssetFromBundle::GetResult(const Engine::AsyncOperation& operation)
{
    Asset asset = static_cast<const Engine::AssetBundleRequest&>(operation).Asset();
    // The asynchronous path records the address here, when the result is taken from the request. A
    // null asset is ignored by SetAddressedAsset.
    m_manager.SetAddressedAsset(asset, m_assetBundle->Name(), m_assetName);
    return asset;
}

// ---- starting and finishing the use of a bundle

ManagedAssetBundle* AssetBundleManager::StartUsingAssetBundle::FailWith(const std::string& message, ManagedAssetBundle& bundle,
                                                        bool wasLoaded, const std::vector<std::string>& startedDependencies)
{
    // Nothing this start counted or loaded stays behind.
    for (const std::string& dependency : startedDependencies)
        FinishUsingAssetBundle(dependency, true, false, m_manager).Finish();
    // Unloads only what this start loaded itself. The count is tested too, because another start
    // may have begun to use the bundle while the asynchronous version was waiting.
    if (!wasLoaded && bundle.UsedBy() == 0 && bundle.IsLoaded())
    {
        bundle.AssetBundle()->Unload(true);
        bundle.SetAssetBundle(nullptr);
    }
    Fail(message);
    SetExecuting(false);
    return nullptr;
}

// Makes each asset findable by GetAddressOf, then sets the flag that lets later starts skip
// loading them all again.
void AssetBundleManager::StartUsingAssetBundle::RecordAllAssets(ManagedAssetBundle& bundle, const std::vector<Asset>& assets)
{
    m_manager.SetAddressedAssets(m_assetBundleName, assets);
    bundle.SetFullyLoaded(true);
}

// Loads the bundle, then its dependencies, then all its assets if asked, and raises the count only
// when everything has worked. A failure therefore never has to lower this bundle's own count, only
// those of the dependencies already started.
ManagedAssetBundle* AssetBundleManager::StartUsingAssetBundle::ExecuteResult()
{
    SetExecuting(true);
    ManagedAssetBundle& bundle = m_manager.Managed(m_assetBundleName);
    const bool wasLoaded = bundle.IsLoaded();
    if (!wasLoaded)
    {
        LoadingAssetBundle loading(m_manager.GetAssetBundlePath(m_assetBundleName));
        if (!loading.ExecuteResult())
            return FailWith("Error while using AssetBundle " + m_assetBundleName + ": " + loading.ExceptionMessage(), bundle,
                            wasLoaded, {});
        bundle.SetAssetBundle(loading.Result());
    }
    std::vector<std::string> started;
    if (m_includeDependencies)
    {
        for (const std::string& dependency : bundle.AllDependencies())
        {
            // Started without its own dependencies, so exactly the bundles in AllDependencies are
            // counted. FinishUsingAssetBundle walks the same list, which keeps the counts in
            // balance.
            StartUsingAssetBundle use(dependency, m_loadAllAssets, false, m_manager);
            use.Execute();
            if (use.HasException())
                return FailWith("Error while loading dependencies of AssetBundle " + m_assetBundleName + ": " +
                                    use.ExceptionMessage(),
                                bundle, wasLoaded, started);
            // Added only after success. If A starts and B fails, FailWith gives back A alone,
            // since B has already undone its own start.
            started.push_back(dependency);
        }
    }
    if (m_loadAllAssets && !bundle.FullyLoaded() && !bundle.IsScene())
    {
        FullyLoadingAssetBundle loadingAll(bundle.AssetBundle());
        if (!loadingAll.ExecuteResult())
            return FailWith("Error while using AssetBundle " + m_assetBundleName + ": " + loadingAll.ExceptionMessage(),
                            bundle, wasLoaded, started);
        RecordAllAssets(bundle, *loadingAll.Result());
    }
    bundle.SetUsedBy(bundle.UsedBy() + 1);
    SetResult(&bundle);
    SetExecuting(false);
    return &bundle;
}

// Takes the same steps as ExecuteResult, but other operations can run during each wait, so what
// was true of the bundle before a wait may have changed after it.
Engine::Task<> AssetBundleManager::StartUsingAssetBundle::ExecuteAsync(Engine::LifetimeToken owner)
{
    SetExecuting(true);
    ManagedAssetBundle& bundle = m_manager.Managed(m_assetBundleName);
    // A pending load belongs to another start, so it counts as loaded here: if this start fails,
    // it must not unload the other's bundle.
    const bool wasLoaded = bundle.IsLoaded() || bundle.PendingLoad() != nullptr;
    if (!bundle.IsLoaded())
    {
        // A load of the same file under way is waited for, not repeated.
        LoadingAssetBundle loading(m_manager.GetAssetBundlePath(m_assetBundleName), bundle.PendingLoad());
        Engine::Task<> waiting = loading.ExecuteAsync(owner);
        // Stored before the wait, so that a second start arriving meanwhile finds the request and
        // shares it.
        bundle.SetPendingLoad(loading.Request());
        co_await waiting;
        // Cleared before the result is looked at, so a failed request is not handed to later
        // starts.
        bundle.SetPendingLoad(nullptr);
        if (!loading.Result())
        {
            FailWith("Error while using AssetBundle " + m_assetBundleName + ": " + loading.ExceptionMessage(), bundle,
                     wasLoaded, {});
            co_return;
        }
        // Another start waiting for the same request may have resumed first and set the bundle
        // already.
        if (!bundle.IsLoaded())
            bundle.SetAssetBundle(loading.Result());
    }
    std::vector<std::string> started;
    if (m_includeDependencies)
    {
        for (const std::string& dependency : bundle.AllDependencies())
        {
            StartUsingAssetBundle use(dependency, m_loadAllAssets, false, m_manager);
            co_await use.ExecuteAsync(owner);
            if (use.HasException())
            {
                FailWith("Error while loading dependencies of AssetBundle " + m_assetBundleName + ": " +
                             use.ExceptionMessage(),
                         bundle, wasLoaded, started);
                co_return;
            }
            started.push_back(dependency);
        }
    }
    if (m_loadAllAssets && !bundle.FullyLoaded())
    {
        // A scene bundle is only marked, with no asset load and no addresses recorded.
        // ExecuteResult leaves the flag of a scene bundle as it is.
        if (bundle.IsScene())
            bundle.SetFullyLoaded(true);
        else
        {
            FullyLoadingAssetBundle loadingAll(bundle.AssetBundle());
            co_await loadingAll.ExecuteAsync(owner);
            if (!loadingAll.Result())
            {
                FailWith("Error while using AssetBundle " + m_assetBundleName + ": " + loadingAll.ExceptionMessage(),
                         bundle, wasLoaded, started);
                co_return;
            }
            RecordAllAssets(bundle, *loadingAll.Result());
        }
    }
    bundle.SetUsedBy(bundle.UsedBy() + 1);
    SetResult(&bundle);
    SetExecuting(false);
}

void AssetBundleManager::FinishUsingAssetBundle::Execute()
{
    // The coroutine works on this object, so the object must live until the runner has run it. The
    // body never waits, so once begun it goes through to the end.
    m_manager.Runner().StartRoutine([this](Engine::LifetimeToken owner) { return ExecuteAsync(owner); });
}

Engine::Task<> AssetBundleManager::FinishUsingAssetBundle::ExecuteAsync(Engine::LifetimeToken)
{
    Finish();
    // Throws only when the bundle was not loaded. After a failed dependency this bundle is still
    // loaded, and the error stays in the operation for the caller to read.
    if (HasException() && !m_manager.Managed(m_assetBundleName).IsLoaded())
        throw InvalidOperationException(ExceptionMessage());
    co_return;
}

// The synchronous core of a finish. FailWith, GiveBackUse and the unloading wrappers call it
// directly, because it stores a failure where ExecuteAsync may throw it.
void AssetBundleManager::FinishUsingAssetBundle::Finish()
{
    SetExecuting(true);
    ManagedAssetBundle& bundle = m_manager.Managed(m_assetBundleName);
    if (!bundle.IsLoaded())
    {
        Fail("Trying to unload an AssetBundle that wasn't loaded: " + m_assetBundleName);
        SetExecuting(false);
        return;
    }
    if (m_includeDependencies)
    {
        for (const std::string& dependency : bundle.AllDependencies())
        {
            // Dependencies are given back before the bundle itself. If one fails, this bundle
            // keeps its count and stays loaded.
            FinishUsingAssetBundle finishing(dependency, m_destroyAssetsWhenUnused, false, m_manager);
            finishing.Finish();
            if (finishing.HasException())
            {
                Fail("Error while unloading dependencies of AssetBundle " + m_assetBundleName + ": " +
                     finishing.ExceptionMessage());
                SetExecuting(false);
                return;
            }
        }
    }
    // With two users the count goes from 2 to 1 and the bundle stays; the next finish takes it to
    // 0 and unloads it.
    bundle.SetUsedBy(bundle.UsedBy() - 1);
    if (bundle.UsedBy() <= 0)
    {
        // A loaded bundle with no counted use would end at -1. Putting it back to 0 lets the next
        // start count to 1 again.
        bundle.SetUsedBy(0);
        bundle.AssetBundle()->Unload(m_destroyAssetsWhenUnused);
        bundle.SetAssetBundle(nullptr);
    }
    SetExecuting(false);
}

// ---- the public wrappers

void AssetBundleManager::LoadingAssetBundleDependencies::Execute()
{
    SetExecuting(true);
    // Dependencies are always included here, to match UnloadingAssetBundleDependencies, which
    // gives them back too.
    StartUsingAssetBundle use(m_assetBundleName, m_loadAllAssets, true, m_manager);
    use.Execute();
    if (use.HasException())
        Fail("Error while loading dependencies of AssetBundle " + m_assetBundleName + ": " + use.ExceptionMessage());
    SetExecuting(false);
}

Engine::Task<> AssetBundleManager::LoadingAssetBundleDependencies::ExecuteAsync(Engine::LifetimeToken owner)
{
    SetExecuting(true);
    StartUsingAssetBundle use(m_assetBundleName, m_loadAllAssets, true, m_manager);
    // The start operation lives in this coroutine's frame, so it survives the wait and can be
    // asked for its error afterwards.
    co_await use.ExecuteAsync(owner);
    if (use.HasException())
        Fail("Error while loading dependencies of AssetBundle " + m_assetBundleName + ": " + use.ExceptionMessage());
    SetExecuting(false);
}

void AssetBundleManager::UnloadingAssetBundleDependencies::Execute()
{
    m_manager.Runner().StartRoutine([this](Engine::LifetimeToken owner) { return ExecuteAsync(owner); });
}

Engine::Task<> AssetBundleManager::UnloadingAssetBundleDependencies::ExecuteAsync(Engine::LifetimeToken)
{
    SetExecuting(true);
    FinishUsingAssetBundle finishing(m_assetBundleName, true, true, m_manager);
    // Finish is called instead of ExecuteAsync, so that a bundle that is not loaded becomes a
    // stored error with context and not an exception.
    finishing.Finish();
    if (finishing.HasException())
        Fail("Error while unloading dependencies of AssetBundle " + m_assetBundleName + ": " + finishing.ExceptionMessage());
    SetExecuting(false);
    co_return;
}

void AssetBundleManager::LoadingSceneDependencies::Execute()
{
    SetExecuting(true);
    // Without a bundle for the scene the operation ends with no error and nothing counted.
    if (ManagedAssetBundle* bundle = m_manager.BundleOfScene(m_sceneName))
    {
        StartUsingAssetBundle use(bundle->Name(), m_loadAllAssets, true, m_manager);
        use.Execute();
        if (use.HasException())
            Fail("Error while loading dependencies of Scene " + m_sceneName + ": " + use.ExceptionMessage());
    }
    SetExecuting(false);
}

Engine::Task<> AssetBundleManager::LoadingSceneDependencies::ExecuteAsync(Engine::LifetimeToken owner)
{
    SetExecuting(true);
    if (ManagedAssetBundle* bundle = m_manager.BundleOfScene(m_sceneName))
    {
        StartUsingAssetBundle use(bundle->Name(), m_loadAllAssets, true, m_manager);
        co_await use.ExecuteAsync(owner);
        if (use.HasException())
            Fail("Error while loading dependencies of Scene " + m_sceneName + ": " + use.ExceptionMessage());
    }
    SetExecuting(false);
}

void AssetBundleManager::UnloadingSceneDependencies::Execute()
{
    m_manager.Runner().StartRoutine([this](Engine::LifetimeToken owner) { return ExecuteAsync(owner); });
}

Engine::Task<> AssetBundleManager::UnloadingSceneDependencies::ExecuteAsync(Engine::LifetimeToken)
{
    SetExecuting(true);
    // The same lookup as when loading, so a scene that counted nothing then gives nothing back
    // now.
    if (ManagedAssetBundle* bundle = m_manager.BundleOfScene(m_sceneName))
    {
        FinishUsingAssetBundle finishing(bundle->Name(), true, true, m_manager);
        finishing.Finish();
        if (finishing.HasException())
            Fail("Error while unloading dependencies of Scene " + m_sceneName + ": " + finishing.ExceptionMessage());
    }
    SetExecuting(false);
    co_return;
}

// Undoes the start made by either version of LoadingAsset, dependencies included.
void AssetBundleManager::LoadingAsset::GiveBackUse() { FinishUsingAssetBundle(m_assetBundleName, true, true, m_manager).Finish(); }

AssetBundleManager::Asset AssetBundleManager::LoadingAsset::ExecuteResult()
{
    SetExecuting(true);
    // Loads no assets beyond the one named, but does load the dependencies. After success the use
    // stays counted, and UnloadingAsset is what gives it back.
    StartUsingAssetBundle use(m_assetBundleName, false, true, m_manager);
    ManagedAssetBundle* bundle = use.ExecuteResult();
    if (bundle == nullptr)
        Fail(Context() + use.ExceptionMessage());
    else
    {
        LoadingAssetFromBundle loading(m_assetName, bundle->AssetBundle(), m_manager);
        SetResult(loading.ExecuteResult());
        // The start had succeeded, so its use must be returned here. Otherwise a failed load would
        // keep the bundle and its dependencies counted.
        if (!Result())
        {
            GiveBackUse();
            Fail(Context() + loading.ExceptionMessage());
        }
    }
    SetExecuting(false);
    return Result();
}

Engine::Task<> AssetBundleManager::LoadingAsset::ExecuteAsync(Engine::LifetimeToken owner)
{
    SetExecuting(true);
    StartUsingAssetBundle use(m_assetBundleName, false, true, m_manager);
    co_await use.ExecuteAsync(owner);
    if (use.HasException())
        Fail(Context() + use.ExceptionMessage());
    else
    {
        // The result is not null here: a start without an error has set it to the bundle.
        LoadingAssetFromBundle loading(m_assetName, use.Result()->AssetBundle(), m_manager);
        co_await loading.ExecuteAsync(owner);
        SetResult(loading.Result());
        if (!Result())
        {
            GiveBackUse();
            Fail(Context() + loading.ExceptionMessage());
        }
    }
    SetExecuting(false);
}

void AssetBundleManager::UnloadingAsset::Execute()
{
    m_manager.Runner().StartRoutine([this](Engine::LifetimeToken owner) { return ExecuteAsync(owner); });
}

Engine::Task<> AssetBundleManager::UnloadingAsset::ExecuteAsync(Engine::LifetimeToken owner)
{
    SetExecuting(true);
    // The asset is not unloaded by itself. One use of its bundle and dependencies is given back,
    // and the bundle goes only with its last use.
    FinishUsingAssetBundle finishing(m_assetBundleName, true, true, m_manager);
    co_await finishing.ExecuteAsync(owner);
    SetExecuting(false);
}
} // namespace Moltrask::AssetBundleManagement
