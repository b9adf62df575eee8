/*
 * Builds paths and moves text and bytes between callers and the file system, with optional
 * encryption in between. Saves are encoded first and then meet in Write, which stores the file and
 * its backup; loads meet in ReadRaw, which turns each read status into an exception type, and are
 * decrypted afterwards. The functions for persistent files only add the folder and pass on to the
 * path-based ones. The configuration is asked anew on every call, so the encryption setting in
 * force at that moment decides.
 */
#include "Persistence/BaseStateManager.h"

#include <array>
#include <fstream>

#include "Persistence/PersistenceErrors.h"
#include "Persistence/StateManagerConfiguration.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/Paths.h"
#include "Platform/Engine/Resources/Resources.h"

namespace Moltrask::Persistence
{
namespace fs = std::filesystem;

namespace
{
// Only a view: the vector must live as long as the text is used.
std::string_view AsText(const std::vector<std::uint8_t>& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<std::uint8_t> AsBytes(std::string_view text) { return {text.begin(), text.end()}; }
} // namespace

BaseStateManager::BaseStateManager(Engine::FileSystem& fileSystem) : m_fileSystem(fileSystem) {}

std::string BaseStateManager::GetPersistentPath(const std::string& fileName) const
{
    return (Engine::Paths::PersistentDataFolder() / fileName).string();
}

std::string BaseStateManager::GetStreamingPath(const std::string& fileName) const
{
    return (Engine::Paths::StreamingAssetsFolder() / fileName).string();
}

std::string BaseStateManager::GetResourcePath(const std::string& fileName) const
{
    return (Engine::Resources::Folder() / fileName).string();
}

void BaseStateManager::SavePersistentText(const std::string& fileName, std::string_view content)
{
    SaveText(GetPersistentPath(fileName), content);
}

std::string BaseStateManager::LoadPersistentText(const std::string& fileName)
{
    return LoadText(GetPersistentPath(fileName));
}

void BaseStateManager::DeletePersistent(const std::string& fileName) { Delete(GetPersistentPath(fileName)); }

void BaseStateManager::CreatePersistentFolder(const std::string& folderName)
{
    CreateFolder(GetPersistentPath(folderName));
}

void BaseStateManager::CreateFolder(const std::string& path)
{
    std::error_code error;
    // The error_code overload keeps std::filesystem from throwing its own exception, so callers
    // get an IOException. A folder that already exists is no error.
    fs::create_directories(path, error);
    if (error)
        throw IOException(Engine::Debug::Format("Creating the folder {0} failed: {1}", path, error.message()));
}

void BaseStateManager::Write(const std::string& path, std::string_view data)
{
    // The main file goes first: if this fails, the throw comes before the backup is touched, and
    // that still holds the earlier content.
    const Engine::WriteResult result = m_fileSystem.WriteAtomic(path, data, false);
    if (!result)
        throw IOException(result.error);
    // The backup mirrors the last good write, so a file damaged later loses nothing.
    const std::string backup = Engine::FileSystem::BackupPath(path).string();
    // Only a warning, because the data itself is already stored by now.
    if (const Engine::WriteResult mirrored = m_fileSystem.WriteAtomic(backup, data, false); !mirrored)
        Engine::Debug::LogWarning("Could not refresh the backup {0}: {1}", backup, mirrored.error);
}

std::string BaseStateManager::Encode(std::string_view text) const
{
    if (StateManagerConfiguration::EncryptData())
        return std::string(AsText(StateManagerConfiguration::Crypter()->EncryptString(text)));
    return std::string(text);
}

// For data that has already been through Encode; calling SaveText with it would encrypt it a
// second time.
void BaseStateManager::WriteEncoded(const std::string& path, std::string_view data) { Write(path, data); }

void BaseStateManager::SaveText(const std::string& path, std::string_view content) { Write(path, Encode(content)); }

void BaseStateManager::SaveBytes(const std::string& path, const std::vector<std::uint8_t>& content)
{
    // Any temporary holding the encrypted bytes lives until the end of the full expression, so the
    // view stays valid throughout Write.
    if (StateManagerConfiguration::EncryptData())
        Write(path, AsText(StateManagerConfiguration::Crypter()->Encrypt(content)));
    else
        Write(path, AsText(content));
}

// Gives the stored bytes as they are, still encrypted if they were saved so. Separate exception
// types let a caller tell a missing file, which may just mean a first start, from one that exists
// but can't be read.
std::string BaseStateManager::ReadRaw(const std::string& path) const
{
    Engine::ReadResult read = m_fileSystem.Read(path, kMaxFileBytes);
    switch (read.status)
    {
    // The explicit move is needed: a member of a local variable isn't moved automatically on
    // return.
    case Engine::ReadResult::Status::Read: return std::move(read.data);
    case Engine::ReadResult::Status::Missing:
        throw FileNotFoundException(Engine::Debug::Format("Could not find file {0}", path));
    case Engine::ReadResult::Status::Failed: throw UnreadableFileException(read.error);
    // Leaves the switch for the IOException below it.
    case Engine::ReadResult::Status::TooLarge: break;
    }
    throw IOException(read.error);
}

std::string BaseStateManager::LoadText(const std::string& path)
{
    std::string raw = ReadRaw(path);
    // The current setting decides, not the file, so a file must be loaded under the same setting
    // it was saved with.
    if (StateManagerConfiguration::EncryptData())
        return StateManagerConfiguration::Crypter()->DecryptString(AsBytes(raw));
    return raw;
}

std::vector<std::uint8_t> BaseStateManager::LoadBytes(const std::string& path)
{
    std::vector<std::uint8_t> bytes = AsBytes(ReadRaw(path));
    if (StateManagerConfiguration::EncryptData())
        return StateManagerConfiguration::Crypter()->Decrypt(bytes);
    return bytes;
}

void BaseStateManager::Delete(const std::string& path) { m_fileSystem.Remove(path); }

std::optional<std::string> BaseStateManager::LoadTextResource(const std::string& fileName, bool removeExtension) const
{
    std::string name = fileName;
    if (removeExtension)
    {
        // Cuts at the last dot only: "level.one.txt" becomes "level.one", and a name without a dot
        // stays whole.
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos)
            name.erase(dot);
    }
    return Engine::Resources::LoadText(name);
}

std::optional<std::vector<std::uint8_t>> BaseStateManager::LoadBinaryResource(const std::string& fileName) const
{
    return Engine::Resources::LoadBinary(fileName);
}

bool BaseStateManager::PersistTextResource(const std::string& fileName)
{
    // The extension stays on, so the resource is looked up under the same name that the persistent
    // file gets.
    const std::optional<std::string> text = LoadTextResource(fileName, false);
    if (!text)
        return false;
    // Goes through SaveText, so the copy is encrypted when the setting asks for it and
    // LoadPersistentText can read it back. A file already there is replaced.
    SaveText(GetPersistentPath(fileName), *text);
    return true;
}

// Copies the stored bytes unchanged, with no encryption or decryption. False means only that the
// destination exists and may not be overwritten; failures to open, read or write throw.
bool BaseStateManager::Copy(const std::string& sourcePath, const std::string& destinationPath, bool overwrite)
{
    if (!overwrite && m_fileSystem.Exists(destinationPath))
        return false;
    // Opened before the destination, which is truncated on opening: a missing source thus leaves
    // an existing destination as it was.
    std::ifstream source(sourcePath, std::ios::binary);
    if (!source)
        throw FileNotFoundException(Engine::Debug::Format("Could not find file {0}", sourcePath));
    std::ofstream destination(destinationPath, std::ios::binary | std::ios::trunc);
    if (!destination)
        throw IOException(Engine::Debug::Format("Could not create {0}", destinationPath));
    std::array<char, 2048> block{};
    while (source)
    {
        source.read(block.data(), block.size());
        // The last read usually falls short and sets the stream's fail state, yet its bytes count:
        // 5000 bytes go over as 2048, 2048 and 904. For a length of exactly 4096 a third read
        // yields 0 and nothing more is written.
        const std::streamsize count = source.gcount();
        if (count > 0 && !destination.write(block.data(), count))
            throw IOException(Engine::Debug::Format("Writing {0} failed", destinationPath));
    }
    // Reaching the end sets eofbit and failbit as well, so only badbit marks a real read error
    // here.
    if (source.bad())
        throw IOException(Engine::Debug::Format("Reading {0} failed", sourcePath));
    return true;
}
} // namespace Moltrask::Persistence
