#pragma once
#include "Persistence/BaseStateManager.h"
#include "Persistence/JsonSerializer.h"

namespace Moltrask::Persistence
{
// Stores objects as pretty-printed ordered JSON. A file that exists but cannot be read back
// (undecryptable, unparsable, wrong content) is moved aside under a new name, never overwritten,
// and the backup of the last good write is tried in its place. A file that cannot be read at all
// (UnreadableFileException) is not damaged: loading throws and both files stay as they are.
class JsonStateManager final : public BaseStateManager
{
public:
    explicit JsonStateManager(JsonSerializer serializer = {},
                              Engine::FileSystem& fileSystem = Engine::FileSystem::Default());

protected:
    void SaveDocument(const std::string& path, const Document& document) override;
    std::string EncodeDocument(const Document& document) override;
    bool LoadDocument(const std::string& path, std::string_view typeName, const DocumentReader& reader) override;
    std::vector<std::string> KeptAsideByLastLoad() const override { return m_keptAside; }
    bool LoadResourceDocument(const std::string& fileName, std::string_view typeName,
                              const DocumentReader& reader) override;

private:
    // Empty on success, else what is damaged; throws UnreadableFileException.
    std::string TryRead(const std::string& path, const DocumentReader& reader);
    std::string DeserializeFromJson(std::string_view json, const DocumentReader& reader) const;
    void KeepAside(const std::string& path, std::string_view typeName, const std::string& failure);
    bool RestoreFromBackup(const std::string& path, std::string_view typeName, const DocumentReader& reader);
    std::vector<std::string> m_keptAside;

    JsonSerializer m_serializer;
};
} // namespace Moltrask::Persistence
