#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/AssetBundles/TextAsset.h"

namespace Moltrask::AssetBundleManagement
{
// What the manager tells about one bundle of the set.
class IAssetBundle
{
public:
    virtual ~IAssetBundle() = default;
    virtual const std::string& Name() const = 0;
    virtual int UsedBy() const = 0;
    virtual bool FullyLoaded() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool IsScene() const = 0;
    // Nothing until the bundle has been loaded once.
    virtual std::optional<std::vector<std::string>> AssetsNames() = 0;
    virtual bool HasMainAsset() const = 0;
    virtual std::shared_ptr<Engine::TextAsset> MainAsset() const = 0;
    virtual const std::vector<std::string>& AllDependencies() = 0;
    virtual const std::vector<std::string>& DirectDependencies() = 0;
};
} // namespace Moltrask::AssetBundleManagement
