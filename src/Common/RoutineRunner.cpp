/*
 * Runs each routine under a lifetime of its own. StartRoutine files an entry and calls the
 * routine, StopRoutine only ends the lifetime, and the next Update erases entries that have ended,
 * completed or been dropped. StopAllRoutines, also used on destruction, ends and erases at once.
 */
#include "Common/RoutineRunner.h"

#include <iterator>

namespace Moltrask
{
IRoutineRunner::RoutineId RoutineRunner::StartRoutine(Routine routine)
{
    // Ids count up and are not reused, so a stale id cannot stop a newer routine.
    const RoutineId id = m_nextId++;
    auto lifetime = std::make_unique<Engine::Lifetime>();
    const Engine::LifetimeToken token = lifetime->Token();
    // Registered before the routine runs, so a routine that stops itself at once finds itself.
    Running& running = m_routines[id];
    running.routine = std::move(routine);
    running.lifetime = std::move(lifetime);
    Engine::Task<> task = running.routine(token);
    // Looked up again because the routine may have called StopAllRoutines during the call, which
    // erases its entry and invalidates the reference.
    if (const auto found = m_routines.find(id); found != m_routines.end())
        found->second.task = std::move(task);
    return id;
}

void RoutineRunner::StopRoutine(RoutineId id)
{
    const auto found = m_routines.find(id);
    if (found == m_routines.end())
        return;
    // Forgotten in the next update: the routine may be the one calling.
    found->second.lifetime->End();
}

void RoutineRunner::StopAllRoutines()
{
    for (auto& [id, running] : m_routines)
        running.lifetime->End();
    m_routines.clear();
}

bool RoutineRunner::IsRunning(RoutineId id) const
{
    const auto found = m_routines.find(id);
    // A stopped routine counts as not running at once, though its entry stays until the next
    // Update.
    return found != m_routines.end() && found->second.lifetime->IsAlive() && !found->second.task.IsCompleted() &&
           !found->second.task.IsDropped();
}

void RoutineRunner::Update()
{
    for (auto it = m_routines.begin(); it != m_routines.end();)
    {
        const Running& running = it->second;
        const bool over = !running.lifetime->IsAlive() || running.task.IsCompleted() || running.task.IsDropped();
        it = over ? m_routines.erase(it) : std::next(it);
    }
}

void RoutineRunner::OnDestroy()
{
    StopAllRoutines();
    m_destroyed.Raise();
}
} // namespace Moltrask
