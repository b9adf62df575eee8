/*
 * Opens a bundle, which is a folder with a JSON description, and hands out the text files it lists
 * as assets. LoadFromFile reads the description into names and paths only; the contents are read
 * when LoadAsset first asks for them, and are then kept in m_loaded. The asynchronous versions do
 * the same work at once and only complete their request on a later frame. Unload empties the cache
 * and ends loading for good.
 */
#include "Platform/AssetBundles/AssetBundle.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Platform/AssetBundles/AssetBundleRequests.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Tasks/MainThreadDispatcher.h"

namespace Engine
{
namespace
{
constexpr int kMaxJsonDepth = 16;

// Gives nothing for a missing, oversized or unreadable file. The size is checked before reading,
// so a huge file is never pulled into memory.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > AssetBundle::kMaxFileBytes)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in.good() && !in.eof())
        return std::nullopt;
    return text.str();
}

std::vector<std::string> StringList(const nlohmann::json& json, const char* key)
{
    std::vector<std::string> list;
    // A missing list counts as empty, but an entry that is not a string throws, and LoadFromFile
    // then rejects the whole bundle.
    if (!json.contains(key))
        return list;
    for (const auto& entry : json.at(key))
        list.push_back(entry.get<std::string>());
    return list;
}

// Runs the action on a later frame, as the answer of a streaming load comes.
void Later(std::function<void()> action)
{
    Application::Current().GetService<MainThreadDispatcher>().Post(std::move(action));
}
} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path)
{
    const std::optional<std::string> text = ReadSmallFile(path / kDescriptionFile);
    if (!text)
    {
        Debug::LogError("Unable to open archive file: {0}", path.string());
        return nullptr;
    }
    try
    {
        const nlohmann::json description = nlohmann::json::parse(
            *text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                // An exception thrown here leaves the parser and lands in the catch below, so deep
                // nesting is reported like any other damage.
                if (depth > kMaxJsonDepth)
                    throw std::invalid_argument("nested too deeply");
                return true;
            });
        std::shared_ptr<AssetBundle> bundle(new AssetBundle());
        bundle->m_folder = path;
        // A missing name falls back to the folder's own; a name of the wrong type throws and
        // counts as damage.
        bundle->m_name = description.value("name", path.filename().string());
        bundle->m_scenePaths = StringList(description, "scenes");
        bundle->m_assetNames = StringList(description, "assets");
        bundle->m_mainAsset = description.value("mainAsset", std::string());
        return bundle;
    }
    catch (const std::exception& e)
    {
        Debug::LogError("The bundle at {0} is damaged: {1}", path.string(), e.what());
        return nullptr;
    }
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path)
{
    auto request = std::make_shared<AssetBundleCreateRequest>();
    std::shared_ptr<AssetBundle> bundle = LoadFromFile(path);
    // The task shares ownership of the request, so it lives until completed even if the caller
    // drops it. A failed load completes with null.
    Later([request, bundle] { request->Complete(bundle); });
    return request;
}

std::shared_ptr<TextAsset> AssetBundle::MainAsset() { return m_mainAsset.empty() ? nullptr : LoadAsset(m_mainAsset); }

std::shared_ptr<TextAsset> AssetBundle::LoadAsset(const std::string& name)
{
    if (m_unloaded)
        return nullptr;
    // Assets are kept under the name they were asked for, so repeating the same name returns the
    // same object without reading the file again.
    if (const auto loaded = m_loaded.find(name); loaded != m_loaded.end())
        return loaded->second;
    for (const std::string& file : m_assetNames)
    {
        // An asset answers to its full listed path or to its bare file name: "texts/intro.txt" is
        // found as "intro" too. The first match in the list wins.
        if (std::filesystem::path(file).stem().string() != name && file != name)
            continue;
        // An asset's file must stay inside its bundle's folder.
        if (std::filesystem::path(file).is_absolute() || file.find("..") != std::string::npos)
            break;
        const std::optional<std::string> text = ReadSmallFile(m_folder / file);
        if (!text)
            break;
        auto asset = std::make_shared<TextAsset>(std::filesystem::path(file).stem().string(), *text);
        m_loaded.emplace(name, asset);
        return asset;
    }
    return nullptr;
}

std::vector<std::shared_ptr<TextAsset>> AssetBundle::LoadAllAssets()
{
    std::vector<std::shared_ptr<TextAsset>> assets;
    // Files that cannot be loaded are left out, so the result may be shorter than the list of
    // names.
    for (const std::string& file : m_assetNames)
        if (auto asset = LoadAsset(std::filesystem::path(file).stem().string()))
            assets.push_back(std::move(asset));
    return assets;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name)
{
    auto request = std::make_shared<AssetBundleRequest>();
    std::shared_ptr<TextAsset> asset = LoadAsset(name);
    Later([request, asset] { request->Complete(asset, {}); });
    return request;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAllAssetsAsync()
{
    auto request = std::make_shared<AssetBundleRequest>();
    std::vector<std::shared_ptr<TextAsset>> assets = LoadAllAssets();
    // The request carries a single asset as well as the list; here that is the first one loaded,
    // or null if there are none.
    std::shared_ptr<TextAsset> first = assets.empty() ? nullptr : assets.front();
    Later([request, first, assets] { request->Complete(first, assets); });
    return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects)
{
    // Callers may still hold these assets, so they are marked before the cache lets go of them.
    // Without the flag they stay usable.
    if (unloadAllLoadedObjects)
        for (auto& [name, asset] : m_loaded)
            asset->MarkDestroyed();
    m_loaded.clear();
    // From here on LoadAsset returns null for every name, and so do the loads built on it.
    m_unloaded = true;
}
} // namespace Engine
