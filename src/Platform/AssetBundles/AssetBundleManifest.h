#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class TextAsset;

// What a bundle set holds: its bundles in order, those with variants, and each bundle's
// dependencies. Read from the "AssetBundleManifest" asset of the set's manifest bundle, a JSON
// object {"bundles": [{"name": "skins", "dependencies": ["common"]}], "variants": []}.
class AssetBundleManifest
{
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";

    // Null, with the reason logged, when the asset is not a manifest.
    static std::shared_ptr<AssetBundleManifest> FromAsset(const TextAsset& asset);

    const std::vector<std::string>& GetAllAssetBundles() const { return m_bundles; }
    const std::vector<std::string>& GetAllAssetBundlesWithVariant() const { return m_variants; }
    // Every bundle the named one needs, directly or not, in the manifest's order.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;

private:
    std::vector<std::string> m_bundles;
    std::vector<std::string> m_variants;
    std::vector<std::vector<std::string>> m_dependencies; // by the bundle's index
};
} // namespace Engine
