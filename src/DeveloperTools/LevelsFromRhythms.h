#pragma once
#include <vector>

namespace Engine
{
class FileSystem;
}

namespace Zarnith
{
// Composes LevelNN.txt from every RhythmNN.txt of the resources folder, as the rhythm composer does
// for one id. Each level gets its own generator seeded with its id, so recomposing is repeatable.
class LevelsFromRhythms
{
public:
    explicit LevelsFromRhythms(Engine::FileSystem& fileSystem) : m_fileSystem(fileSystem) {}

    // The ids composed, in order; a rhythm that cannot be read is reported and skipped.
    std::vector<int> ComposeAll(int firstId = 1, int lastId = 99) const;
    bool Compose(int id) const;

private:
    Engine::FileSystem& m_fileSystem;
};
} // namespace Zarnith
