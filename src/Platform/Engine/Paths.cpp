/*
 * Resolves the folders the program reads from and writes to, without creating any of them. Most
 * lookups go from the most specific source to the most general: an override held in memory, an
 * environment variable, then an installed tree or a per-user default. Overrides and environment
 * are consulted again on each call, so a change shows in the next lookup, while the installed
 * folder is worked out once per run.
 */
#include "Platform/Engine/Paths.h"

#include <cstdlib>
#include <system_error>

#ifndef ZARNITH_SOURCE_DIR
#define ZARNITH_SOURCE_DIR "."
#endif
#ifndef ZARNITH_BUILD_DIR
#define ZARNITH_BUILD_DIR "."
#endif
// The data folder of an installed program, from its bin/ folder.
#ifndef ZARNITH_INSTALLED_DATA
#define ZARNITH_INSTALLED_DATA "../share/zarnith"
#endif

namespace Engine
{
namespace fs = std::filesystem;

namespace
{
struct Overrides
{
    fs::path data;
    fs::path assets;
    fs::path generated;
};

Overrides& Current()
{
    // Built on first use, so a setter works even when called during static initialization.
    static Overrides s_overrides;
    return s_overrides;
}

fs::path FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so callers need only test for an empty path.
    return value && *value ? fs::path(value) : fs::path();
}

fs::path Home()
{
    fs::path home = FromEnvironment("HOME");
    return home.empty() ? fs::temp_directory_path() : home;
}
} // namespace

fs::path Paths::AssetsFolder()
{
    if (!Current().assets.empty())
        return Current().assets;
    if (fs::path env = FromEnvironment("ZARNITH_ASSETS_DIR"); !env.empty())
        return env;
    if (fs::path installed = InstalledDataFolder(); !installed.empty())
        return installed;
    return fs::path(ZARNITH_SOURCE_DIR) / "assets";
}

fs::path Paths::ResourcesFolder() { return AssetsFolder() / "Resources"; }
fs::path Paths::StreamingAssetsFolder() { return AssetsFolder() / "StreamingAssets"; }

fs::path Paths::GeneratedFolder()
{
    if (!Current().generated.empty())
        return Current().generated;
    if (fs::path env = FromEnvironment("ZARNITH_GENERATED_DIR"); !env.empty())
        return env;
    if (fs::path installed = InstalledDataFolder(); !installed.empty())
        return installed;
    return fs::path(ZARNITH_BUILD_DIR) / "generated";
}

fs::path Paths::InstalledDataFolder()
{
    // Found from the program's own path, so an installed tree works wherever its prefix is.
    static const fs::path s_folder = [] {
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        if (error)
            return fs::path();
        // With the default suffix, /usr/bin/game gives /usr/bin/../share/zarnith, which normalizes
        // to /usr/share/zarnith.
        const fs::path data = (program.parent_path() / ZARNITH_INSTALLED_DATA).lexically_normal();
        // Requiring Resources makes a run from a build tree yield an empty path, and callers then
        // move on to their fallback.
        return fs::is_directory(data / "Resources", error) ? data : fs::path();
    }();
    return s_folder;
}

fs::path Paths::PersistentDataFolder()
{
    if (!Current().data.empty())
        return Current().data;
    if (fs::path env = FromEnvironment("ZARNITH_DATA_DIR"); !env.empty())
        return env;
    if (fs::path xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty())
        return xdg / "zarnith";
    return Home() / ".local" / "share" / "zarnith";
}

fs::path Paths::ConfigFolder()
{
    // Redirecting the data folder takes the preferences along: ZARNITH_DATA_DIR=/tmp/t gives
    // /tmp/t/config. XDG_DATA_HOME alone does not.
    if (!Current().data.empty() || !FromEnvironment("ZARNITH_DATA_DIR").empty())
        return PersistentDataFolder() / "config";
    if (fs::path xdg = FromEnvironment("XDG_CONFIG_HOME"); !xdg.empty())
        return xdg / "zarnith";
    return Home() / ".config" / "zarnith";
}

fs::path Paths::StateFolder()
{
    // Unlike the config folder, this one ignores a redirected data folder.
    if (fs::path xdg = FromEnvironment("XDG_STATE_HOME"); !xdg.empty())
        return xdg / "zarnith";
    return Home() / ".local" / "state" / "zarnith";
}

// Passing an empty path removes the override, because lookups treat empty as not set.
void Paths::SetPersistentDataFolder(const fs::path& folder) { Current().data = folder; }
void Paths::SetAssetsFolder(const fs::path& folder) { Current().assets = folder; }
void Paths::SetGeneratedFolder(const fs::path& folder) { Current().generated = folder; }
void Paths::Reset() { Current() = {}; }
} // namespace Engine
