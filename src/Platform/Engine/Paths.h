#pragma once
#include <filesystem>

namespace Engine
{
// Where the game's files are. Assets are read-only designer data; the persistent-data folder holds
// the player's files; the config folder holds the preference store.
class Paths
{
public:
    // $ZARNITH_ASSETS_DIR, else share/zarnith of the prefix the program is installed in, else
    // assets/ of the source tree.
    static std::filesystem::path AssetsFolder();
    static std::filesystem::path ResourcesFolder();       // assets/Resources
    static std::filesystem::path StreamingAssetsFolder(); // assets/StreamingAssets
    // Files the build makes from assets (the synthesized audio): $ZARNITH_GENERATED_DIR, else
    // share/zarnith of the installed prefix, else the build tree's.
    static std::filesystem::path GeneratedFolder();
    // share/zarnith beside the program's bin/ folder when that holds the game's data; else empty.
    static std::filesystem::path InstalledDataFolder();
    // --data-dir, else $ZARNITH_DATA_DIR, else $XDG_DATA_HOME/zarnith, else ~/.local/share/zarnith.
    static std::filesystem::path PersistentDataFolder();
    // Beside an overridden data folder ("<data>/config"), else $XDG_CONFIG_HOME/zarnith or ~/.config/zarnith.
    static std::filesystem::path ConfigFolder();
    // $XDG_STATE_HOME/zarnith, else ~/.local/state/zarnith: logs and crash reports.
    static std::filesystem::path StateFolder();

    static void SetPersistentDataFolder(const std::filesystem::path& folder);
    static void SetAssetsFolder(const std::filesystem::path& folder);
    static void SetGeneratedFolder(const std::filesystem::path& folder);
    static void Reset();
};
} // namespace Engine
