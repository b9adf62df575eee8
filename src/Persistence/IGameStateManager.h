#pragma once
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "Persistence/JsonSerializer.h"

namespace Moltrask::Persistence
{
// A type the state managers can store: convertible to and from ordered JSON, with a name for
// the log.
template <class T>
concept StoredObject = requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

// What the game itself needs from a state manager: the persistent-data folder, streaming assets
// and packed text resources.
class IGameStateManager
{
public:
    using Document = JsonSerializer::Document;
    // Reads a parsed document into the caller's object; throws when the content does not fit.
    using DocumentReader = std::function<void(const Document&)>;

    virtual ~IGameStateManager() = default;

    virtual std::string GetPersistentPath(const std::string& fileName) const = 0;

    template <StoredObject T>
    void SavePersistent(const std::string& fileName, const T& object)
    {
        SaveDocument(GetPersistentPath(fileName), Document(object));
    }
    template <StoredObject T>
    std::optional<T> LoadPersistent(const std::string& fileName)
    {
        return LoadInto<T>([&](const DocumentReader& reader) {
            return LoadDocument(GetPersistentPath(fileName), T::kTypeName, reader);
        });
    }

    // SavePersistent in two halves: the bytes it would write (serialised and encrypted), made where
    // the object lives, and their write, which touches no shared state and may run on another
    // thread. WriteEncoded throws IOException as SavePersistent does.
    template <StoredObject T>
    std::string EncodePersistent(const T& object)
    {
        return EncodeDocument(Document(object));
    }
    virtual void WriteEncoded(const std::string& path, std::string_view data) = 0;

    virtual void SavePersistentText(const std::string& fileName, std::string_view content) = 0;
    virtual std::string LoadPersistentText(const std::string& fileName) = 0;
    virtual void DeletePersistent(const std::string& fileName) = 0;
    virtual void CreatePersistentFolder(const std::string& folderName) = 0;
    virtual std::string GetStreamingPath(const std::string& fileName) const = 0;
    virtual std::optional<std::string> LoadTextResource(const std::string& fileName, bool removeExtension) const = 0;
    // Where the last load kept damaged files aside (the file and its backup), in that order.
    virtual std::vector<std::string> KeptAsideByLastLoad() const { return {}; }

    template <StoredObject T>
    std::optional<T> LoadResource(const std::string& fileName)
    {
        return LoadInto<T>(
            [&](const DocumentReader& reader) { return LoadResourceDocument(fileName, T::kTypeName, reader); });
    }

protected:
    // Serializes and writes; a serialization or I/O failure throws and leaves the file as it was.
    virtual void SaveDocument(const std::string& path, const Document& document) = 0;
    virtual std::string EncodeDocument(const Document& document) = 0;
    // Reads, parses and hands the document to the reader; false (with a warning) when the file is
    // missing or damaged; UnreadableFileException when it exists but cannot be read.
    virtual bool LoadDocument(const std::string& path, std::string_view typeName, const DocumentReader& reader) = 0;
    virtual bool LoadResourceDocument(const std::string& fileName, std::string_view typeName,
                                      const DocumentReader& reader) = 0;

    template <StoredObject T, class Load>
    static std::optional<T> LoadInto(Load load)
    {
        std::optional<T> result;
        const bool loaded = load([&result](const Document& document) { result = document.template get<T>(); });
        if (!loaded)
            result.reset();
        return result;
    }
};
} // namespace Moltrask::Persistence
