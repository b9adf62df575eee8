/*
 * Builds a text snapshot of the manager's bundles, sorted by name because they come in a std::map.
 */
#include "AssetBundleManagement/AssetBundleManagerDebugger.h"

#include <fmt/format.h>

#include "AssetBundleManagement/AssetBundleManager.h"

namespace Moltrask::AssetBundleManagement
{
std::string AssetBundleManagerDebugger::Describe() const
{
    // Null until Initialize has been called.
    if (m_manager == nullptr)
        return "No AssetBundleManager";
    std::string text;
    // A bundle with two users might read "ui: used by 2, loaded, all assets".
    for (const auto& [name, bundle] : m_manager->AssetBundles())
        text += fmt::format("{}: used by {}, {}{}\n", name, bundle->UsedBy(), bundle->IsLoaded() ? "loaded" : "not loaded",
                            bundle->FullyLoaded() ? ", all assets" : "");
    return text;
}
} // namespace Moltrask::AssetBundleManagement
