/*
 * Turns a manifest's JSON text into lists and answers dependency queries on them. FromAsset fills
 * m_bundles and m_dependencies in step, so one index addresses a bundle and its direct
 * dependencies, and it refuses a manifest that depends on an unlisted bundle. GetAllDependencies
 * expands GetDirectDependencies until nothing new turns up. Lookups are linear by name, and an
 * unknown name gives an empty list.
 */
#include "Platform/AssetBundles/AssetBundleManifest.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "Platform/AssetBundles/TextAsset.h"
#include "Platform/Engine/Debug.h"

namespace Engine
{
namespace
{
constexpr int kMaxJsonDepth = 16;
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromAsset(const TextAsset& asset)
{
    try
    {
        // The callback runs during parsing, so text nested beyond the limit is abandoned by the
        // throw before its whole tree is built. The catch below turns that into a logged null.
        const nlohmann::json json = nlohmann::json::parse(asset.Text(), [](int depth, nlohmann::json::parse_event_t,
                                                                           nlohmann::json&) {
            if (depth > kMaxJsonDepth)
                throw std::invalid_argument("nested too deeply");
            return true;
        });
        auto manifest = std::make_shared<AssetBundleManifest>();
        for (const auto& bundle : json.at("bundles"))
        {
            manifest->m_bundles.push_back(bundle.at("name").get<std::string>());
            manifest->m_dependencies.push_back(bundle.value("dependencies", std::vector<std::string>{}));
        }
        manifest->m_variants = json.value("variants", std::vector<std::string>{});
        // Checked only after the whole list is read, so a bundle may depend on one that appears
        // later in the file.
        for (const auto& dependencies : manifest->m_dependencies)
            for (const std::string& dependency : dependencies)
                if (std::find(manifest->m_bundles.begin(), manifest->m_bundles.end(), dependency) == manifest->m_bundles.end())
                    throw std::invalid_argument("a dependency on " + dependency + ", which it does not list");
        return manifest;
    }
    catch (const std::exception& e)
    {
        Debug::LogError("The bundle manifest {0} is damaged: {1}", asset.Name(), e.what());
        return nullptr;
    }
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundleName) const
{
    const auto found = std::find(m_bundles.begin(), m_bundles.end(), bundleName);
    return found == m_bundles.end() ? std::vector<std::string>{}
                                    : m_dependencies[static_cast<std::size_t>(found - m_bundles.begin())];
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundleName) const
{
    // Walks the graph once per bundle, so a cycle in the manifest cannot loop.
    std::set<std::string> reached;
    std::vector<std::string> pending = GetDirectDependencies(bundleName);
    while (!pending.empty())
    {
        const std::string next = pending.back();
        pending.pop_back();
        // With a needing b and b needing a, asking for a starts with b, which adds a; a is the
        // bundle asked about and is skipped, so the answer is just b.
        if (next == bundleName || !reached.insert(next).second)
            continue;
        for (const std::string& dependency : GetDirectDependencies(next))
            pending.push_back(dependency);
    }
    // The set is sorted by name, so the result is picked out of m_bundles to restore the
    // manifest's order.
    std::vector<std::string> ordered;
    for (const std::string& name : m_bundles)
        if (reached.contains(name))
            ordered.push_back(name);
    return ordered;
}
} // namespace Engine
