/*
 * Goes through a range of ids, loads each rhythm present, composes a level from it and saves that
 * under the same id. ComposeAll passes over missing files without logging, and returns the ids
 * whose Compose gave true.
 */
#include "DeveloperTools/LevelsFromRhythms.h"

#include "Gameplay/Levels/InvalidDataException.h"
#include "Gameplay/Levels/LevelComposer.h"
#include "Gameplay/Levels/LevelUtility.h"
#include "Gameplay/Levels/RhythmUtility.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Random/XorShiftRandom.h"

namespace Zarnith
{
std::vector<int> LevelsFromRhythms::ComposeAll(int firstId, int lastId) const
{
    const RhythmUtility rhythms(m_fileSystem);
    std::vector<int> composed;
    for (int id = firstId; id <= lastId; ++id)
        if (m_fileSystem.Exists(rhythms.GetPath(id)) && Compose(id))
            composed.push_back(id);
    return composed;
}

bool LevelsFromRhythms::Compose(int id) const
{
    const RhythmUtility rhythms(m_fileSystem);
    const LevelUtility levels(m_fileSystem);
    std::vector<RythmEntity> rhythm;
    try
    {
        rhythms.LoadRhythm(id, rhythm);
    }
    catch (const InvalidDataException& error)
    {
        // Invalid data ends this id only; the false result lets ComposeAll go on with the next.
        Engine::Debug::LogError("Rhythm {0} skipped: {1}", id, error.what());
        return false;
    }
    // A generator shared between ids would make a level depend on those composed before it.
    Engine::XorShiftRandom random(static_cast<std::uint32_t>(id));
    LevelComposer composer(random);
    return levels.Save(id, composer.ComposeFromRhythm(rhythm));
}
} // namespace Zarnith
