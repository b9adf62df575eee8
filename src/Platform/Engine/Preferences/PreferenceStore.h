#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/JsonLimits.h"

namespace Engine
{
// The per-device key-value store: ints, floats and strings by key. Every change is written
// through at once, atomically, to "<config folder>/preferences.json". A damaged file is moved
// aside with a warning and the store starts from defaults; it is never overwritten unseen. A float
// too large for a float is that one key's damage: the file is kept aside and the other keys stay.
class PreferenceStore : public ApplicationService
{
public:
    static constexpr std::string_view kFileName = "preferences.json";
    // A flat object of a few keys.
    static constexpr JsonLimits kLimits{1u << 20, 8};

    explicit PreferenceStore(Application& application);
    PreferenceStore(std::filesystem::path file, FileSystem& files);

    // A missing key, or one holding another type, gives the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool HasKey(std::string_view key) const;

    // Each answers whether the file was written; a failure is logged and the previous file stays.
    // The new value holds for this run either way. Floats must be finite.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);

    // From now on changes hold in memory only and the file is left as it is (a scenario's
    // overrides must never become the player's choices, whenever the run ends).
    void KeepInMemory(bool keep = true) { m_inMemory = keep; }
    bool KeepsInMemory() const { return m_inMemory; }

    const std::filesystem::path& FilePath() const { return m_file; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    bool Set(std::string_view key, Value value);
    void Load();
    bool Write();

    std::filesystem::path m_file;
    FileSystem& m_files;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_writable = true; // false while a file we could not read or move aside is in the way
    bool m_inMemory = false;
};
} // namespace Engine
