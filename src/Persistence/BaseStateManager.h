#pragma once
#include <filesystem>

#include "Persistence/IStateManager.h"
#include "Platform/Engine/FileSystem.h"

namespace Moltrask::Persistence
{
// Paths, text and bytes, encryption and packed resources; the object format is left to the
// derived manager. Every write is atomic and then mirrored into a backup ("<name>.bak"); a failed
// write throws IOException and leaves the previous file untouched. A read that fails throws
// UnreadableFileException; a file over kMaxFileBytes is refused unread (IOException).
class BaseStateManager : public IStateManager
{
public:
    static constexpr std::size_t kMaxFileBytes = 4u << 20;

    explicit BaseStateManager(Engine::FileSystem& fileSystem = Engine::FileSystem::Default());

    std::string GetPersistentPath(const std::string& fileName) const override;
    void WriteEncoded(const std::string& path, std::string_view data) override;
    void SavePersistentText(const std::string& fileName, std::string_view content) override;
    std::string LoadPersistentText(const std::string& fileName) override;
    void DeletePersistent(const std::string& fileName) override;
    void CreatePersistentFolder(const std::string& folderName) override;
    std::string GetStreamingPath(const std::string& fileName) const override;
    std::optional<std::string> LoadTextResource(const std::string& fileName, bool removeExtension) const override;
    std::optional<std::vector<std::uint8_t>> LoadBinaryResource(const std::string& fileName) const;

    bool Copy(const std::string& sourcePath, const std::string& destinationPath, bool overwrite) override;
    bool PersistTextResource(const std::string& fileName) override;
    void CreateFolder(const std::string& path) override;
    void SaveText(const std::string& path, std::string_view content) override;
    void SaveBytes(const std::string& path, const std::vector<std::uint8_t>& content) override;
    std::string LoadText(const std::string& path) override;
    std::vector<std::uint8_t> LoadBytes(const std::string& path) override;
    void Delete(const std::string& path) override;
    std::string GetResourcePath(const std::string& fileName) const override;

protected:
    Engine::FileSystem& Files() const { return m_fileSystem; }
    // The bytes stored for a text: the text itself, or encrypted when the configuration says so.
    std::string Encode(std::string_view text) const;

private:
    void Write(const std::string& path, std::string_view data);
    std::string ReadRaw(const std::string& path) const;

    Engine::FileSystem& m_fileSystem;
};
} // namespace Moltrask::Persistence
