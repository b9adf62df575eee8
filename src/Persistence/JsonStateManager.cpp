/*
 * Stores objects as JSON files and recovers from damaged ones. Saving prints the document and
 * hands the text to the base class. Loading reads, parses and passes the document to the caller's
 * reader; a failure comes back as text, empty meaning success. LoadDocument then moves the damaged
 * file aside and tries the backup, while a file that exists but cannot be read ends the load with
 * an exception.
 */
#include "Persistence/JsonStateManager.h"

#include <filesystem>
#include <stdexcept>

#include "Persistence/PersistenceErrors.h"
#include "Platform/Engine/Debug.h"

namespace Moltrask::Persistence
{
using Engine::Debug;

JsonStateManager::JsonStateManager(JsonSerializer serializer, Engine::FileSystem& fileSystem)
    : BaseStateManager(fileSystem), m_serializer(std::move(serializer))
{
}

void JsonStateManager::SaveDocument(const std::string& path, const Document& document)
{
    SaveText(path, m_serializer.Print(document));
}

std::string JsonStateManager::EncodeDocument(const Document& document) { return Encode(m_serializer.Print(document)); }

// The reader's failures are caught along with the parser's, so well-formed JSON whose content does
// not fit counts as damage too.
std::string JsonStateManager::DeserializeFromJson(std::string_view json, const DocumentReader& reader) const
{
    try
    {
        reader(m_serializer.Parse(json));
        return {};
    }
    catch (const nlohmann::json::exception& failure)
    {
        return failure.what();
    }
    catch (const std::logic_error& failure) // a value out of range or of the wrong kind
    {
        return failure.what();
    }
    catch (const SerializationException& failure)
    {
        return failure.what();
    }
}

// An IOException, such as for a file over kMaxFileBytes, becomes text and so leads to KeepAside.
// UnreadableFileException leaves LoadDocument at once, and no further file is tried.
std::string JsonStateManager::TryRead(const std::string& path, const DocumentReader& reader)
{
    std::string text;
    try
    {
        text = LoadText(path);
    }
    catch (const UnreadableFileException&)
    {
        throw; // not damage: the file is left as it is
    }
    catch (const IOException& failure)
    {
        return failure.what();
    }
    return DeserializeFromJson(text, reader);
}

void JsonStateManager::KeepAside(const std::string& path, std::string_view typeName, const std::string& failure)
{
    Debug::LogWarning("Could not read {0} from {1}: {2}", typeName, path, failure);
    const auto aside = Files().MoveAside(path, "damaged");
    if (!aside) // writing over it would destroy the only evidence of what went wrong
        throw UnreadableFileException(
            Debug::Format("{0} is damaged ({1}) and could not be moved aside", path, failure));
    Debug::LogWarning("The unreadable file {0} was kept as {1}", path, aside->string());
    m_keptAside.push_back(aside->string());
}

// The reader may already have failed on the main file, so it must cope with a second call.
bool JsonStateManager::RestoreFromBackup(const std::string& path, std::string_view typeName,
                                         const DocumentReader& reader)
{
    const std::string backup = Engine::FileSystem::BackupPath(path).string();
    if (!Files().Exists(backup))
        return false;
    const std::string failure = TryRead(backup, reader);
    if (!failure.empty())
    {
        KeepAside(backup, typeName, failure);
        return false;
    }
    // The object is loaded by now, so a failed write below only warns and the answer stays true.
    Debug::LogWarning("Loaded {0} from the backup {1}", typeName, backup);
    // Put the good copy back in place so the next start does not depend on the backup.
    if (const auto bytes = Files().ReadAll(backup))
        if (const Engine::WriteResult result = Files().WriteAtomic(path, *bytes, false); !result)
            Debug::LogWarning("Could not restore {0} from its backup: {1}", path, result.error);
    return true;
}

bool JsonStateManager::LoadDocument(const std::string& path, std::string_view typeName, const DocumentReader& reader)
{
    // The list covers one load: at most the file, then its backup.
    m_keptAside.clear();
    if (!Files().Exists(path))
        Debug::LogWarning("Trying to load {0} from non-existent file {1}", typeName, path);
    else if (const std::string failure = TryRead(path, reader); failure.empty())
        return true;
    else
        KeepAside(path, typeName, failure);
    // Also tried when the file is missing. A damaged file has been moved away by now, so putting
    // the backup in its place does not overwrite it.
    return RestoreFromBackup(path, typeName, reader);
}

bool JsonStateManager::LoadResourceDocument(const std::string& fileName, std::string_view typeName,
                                            const DocumentReader& reader)
{
    // Folders in the name are dropped: "Levels/intro.json" is looked up as "intro.json", with the
    // extension to be removed.
    const std::optional<std::string> text =
        LoadTextResource(std::filesystem::path(fileName).filename().string(), true);
    if (!text)
    {
        Debug::LogWarning("Counld not load resource {0} from resource file {1}", typeName, fileName);
        return false;
    }
    if (const std::string failure = DeserializeFromJson(*text, reader); !failure.empty())
    {
        Debug::LogWarning("{0}", failure);
        return false;
    }
    return true;
}
} // namespace Moltrask::Persistence
