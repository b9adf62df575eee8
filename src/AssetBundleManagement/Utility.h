#pragma once
#include <string>

#include "Platform/Engine/RuntimePlatform.h"

namespace Moltrask::AssetBundleManagement
{
// Where a platform's bundles live and what their manifest bundle is called.
class Utility
{
public:
    static std::string GetFolderNameByPlatform();
    static std::string GetFolderNameByPlatform(Engine::RuntimePlatform platform);
    static std::string GetManifestNameByPlatform();
    static std::string GetManifestNameByPlatform(Engine::RuntimePlatform platform);
    static std::string GetPlatformName();
};
} // namespace Moltrask::AssetBundleManagement
