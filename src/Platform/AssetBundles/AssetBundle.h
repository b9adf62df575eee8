#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/AssetBundles/TextAsset.h"

namespace Engine
{
class AssetBundleCreateRequest;
class AssetBundleRequest;

// A content package read from the streaming-assets folder: a folder holding "bundle.json" (its
// name, the scene paths of a scene bundle, its main asset and the files that are its assets)
// beside those files. Assets are read from disk on first load and kept until the bundle is
// unloaded.
class AssetBundle : public std::enable_shared_from_this<AssetBundle>
{
public:
    static constexpr const char* kDescriptionFile = "bundle.json";
    static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

    // Null, with the reason logged, when the folder holds no readable bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path);
    // Completes on a later frame; its bundle is null when the load failed.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path);

    const std::string& Name() const { return m_name; }
    bool IsStreamedSceneAssetBundle() const { return !m_scenePaths.empty(); }
    const std::vector<std::string>& GetAllScenePaths() const { return m_scenePaths; }
    const std::vector<std::string>& GetAllAssetNames() const { return m_assetNames; }
    std::shared_ptr<TextAsset> MainAsset();

    // Null when the bundle has no such asset or it cannot be read.
    std::shared_ptr<TextAsset> LoadAsset(const std::string& name);
    std::vector<std::shared_ptr<TextAsset>> LoadAllAssets();
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name);
    std::shared_ptr<AssetBundleRequest> LoadAllAssetsAsync();

    // Forgets the loaded assets; with unloadAllLoadedObjects they are marked destroyed too.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return m_unloaded; }

private:
    AssetBundle() = default;

    std::filesystem::path m_folder;
    std::string m_name;
    std::vector<std::string> m_scenePaths;
    std::vector<std::string> m_assetNames;
    std::string m_mainAsset;
    std::map<std::string, std::shared_ptr<TextAsset>> m_loaded;
    bool m_unloaded = false;
};
} // namespace Engine
