#pragma once
#include <string>

namespace Moltrask::AssetBundleManagement
{
// Where a loaded asset came from.
struct AssetAddress
{
    std::string AssetBundleName;
    std::string AssetName;
};
} // namespace Moltrask::AssetBundleManagement
