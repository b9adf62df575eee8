#pragma once
#include <memory>
#include <vector>

#include "Platform/AssetBundles/TextAsset.h"
#include "Platform/Engine/SceneManager.h"

namespace Engine
{
class AssetBundle;

// The asynchronous bundle load: the bundle, null when the load failed, once done.
class AssetBundleCreateRequest final : public AsyncOperation
{
public:
    const std::shared_ptr<AssetBundle>& GetAssetBundle() const { return m_assetBundle; }
    void Complete(std::shared_ptr<AssetBundle> bundle)
    {
        m_assetBundle = std::move(bundle);
        Finish();
    }

private:
    std::shared_ptr<AssetBundle> m_assetBundle;
};

// The asynchronous load of one asset or of all assets of a bundle.
class AssetBundleRequest final : public AsyncOperation
{
public:
    const std::shared_ptr<TextAsset>& Asset() const { return m_asset; }
    const std::vector<std::shared_ptr<TextAsset>>& AllAssets() const { return m_allAssets; }
    void Complete(std::shared_ptr<TextAsset> asset, std::vector<std::shared_ptr<TextAsset>> allAssets)
    {
        m_asset = std::move(asset);
        m_allAssets = std::move(allAssets);
        Finish();
    }

private:
    std::shared_ptr<TextAsset> m_asset;
    std::vector<std::shared_ptr<TextAsset>> m_allAssets;
};
} // namespace Engine
