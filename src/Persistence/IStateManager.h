/*
 * Gives typed templates on top of virtual calls that work on plain documents. Because templates
 * cannot be virtual, Save and Load only convert between T and a document and leave the file work
 * to SaveDocument and LoadDocument.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "Persistence/IGameStateManager.h"

namespace Moltrask::Persistence
{
// A state manager with raw paths, for the developer tools and the implementations.
class IStateManager : public IGameStateManager
{
public:
    template <StoredObject T>
    void Save(const std::string& path, const T& object)
    {
        SaveDocument(path, Document(object));
    }
    // The lambda passes LoadInto's reader on to LoadDocument, so the implementation decides when,
    // and from which document, the object is filled; T::kTypeName goes along as its type name.
    template <StoredObject T>
    std::optional<T> Load(const std::string& path)
    {
        return LoadInto<T>([&](const DocumentReader& reader) { return LoadDocument(path, T::kTypeName, reader); });
    }

    virtual bool Copy(const std::string& sourcePath, const std::string& destinationPath, bool overwrite) = 0;
    virtual bool PersistTextResource(const std::string& fileName) = 0;
    virtual void CreateFolder(const std::string& path) = 0;
    virtual void SaveText(const std::string& path, std::string_view content) = 0;
    virtual void SaveBytes(const std::string& path, const std::vector<std::uint8_t>& content) = 0;
    virtual std::string LoadText(const std::string& path) = 0;
    virtual std::vector<std::uint8_t> LoadBytes(const std::string& path) = 0;
    virtual void Delete(const std::string& path) = 0;
    virtual std::string GetResourcePath(const std::string& fileName) const = 0;

    template <StoredObject T>
    void SaveResource(const std::string& fileName, const T& object)
    {
        Save(GetResourcePath(fileName), object);
    }
};
} // namespace Moltrask::Persistence
