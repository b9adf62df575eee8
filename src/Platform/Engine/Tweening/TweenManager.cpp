#include "Platform/Engine/Tweening/TweenManager.h"

#include <algorithm>

namespace Engine
{
namespace
{
constexpr std::size_t kInitialPool = 64;
}

TweenManager::TweenManager(Application& application) : m_application(application)
{
    Reserve(kInitialPool);
    m_application.AddListener(FrameStage::Tweens, *this);
}

TweenManager::~TweenManager() { m_application.RemoveListener(FrameStage::Tweens, *this); }

TweenManager& TweenManager::Current() { return Application::Current().GetService<TweenManager>(); }

void TweenManager::Reserve(std::size_t count)
{
    if (m_storage.size() >= count)
        return;
    m_storage.reserve(count);
    m_free.reserve(count);
    m_active.reserve(count);
    while (m_storage.size() < count)
    {
        m_storage.push_back(std::make_unique<TweenCore>());
        m_free.push_back(m_storage.back().get());
    }
}

TweenCore& TweenManager::Acquire()
{
    if (m_free.empty())
        Reserve(m_storage.size() * 2);
    TweenCore* core = m_free.back();
    m_free.pop_back();
    core->Reset();
    return *core;
}

TweenCore& TweenManager::Create(TweenCore::Kind kind, float duration)
{
    TweenCore& core = Acquire();
    core.m_manager = this;
    core.m_kind = kind;
    core.m_duration = duration < 0.0f ? 0.0f : duration;
    core.m_ease = m_defaultEase;
    const TimeState& time = m_application.GetTime();
    core.m_createdFrame = time.FrameCount();
    core.m_createdTime = time.Time();
    core.m_createdUnscaled = time.UnscaledTime();
    m_active.push_back(&core);
    return core;
}

Sequence TweenManager::CreateSequence() { return Sequence(Create(TweenCore::Kind::Sequence, 0.0f)); }

int TweenManager::Kill(const void* targetKey, bool complete)
{
    int killed = 0;
    const std::size_t count = m_active.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenCore* core = m_active[i];
        if (core->m_alive && !core->m_parent && core->m_targetKey == targetKey)
        {
            if (complete)
                core->Finish(true);
            else
                core->Kill();
            ++killed;
        }
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_active.begin(), m_active.end(), [](const TweenCore* c) { return c->m_alive && !c->m_parent; }));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta)
{
    const TimeState& time = m_application.GetTime();
    const long frame = time.FrameCount();
    // Tweens started by callbacks during the pass wait for the next frame. One started earlier in
    // this frame shows its value at the frame's time: it moves by what has passed since its start
    // (nothing when it started in this frame's Update, the rest of the step or tap that started it).
    const std::size_t count = m_active.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        TweenCore* core = m_active[i];
        if (!core->m_alive || core->m_parent)
            continue;
        float scaled = scaledDelta;
        float unscaled = unscaledDelta;
        if (core->m_createdFrame == frame)
        {
            scaled = static_cast<float>(std::max(0.0, time.FrameTime() - core->m_createdTime));
            unscaled = static_cast<float>(std::max(0.0, time.UnscaledTime() - core->m_createdUnscaled));
        }
        Application::Guard([core, scaled, unscaled] { core->Advance(scaled, unscaled); });
    }
    Compact();
}

void TweenManager::Compact()
{
    // Sequences own their children: those leave the list here and return to the pool with them.
    for (TweenCore* core : m_active)
        if (!core->m_alive && !core->m_parent && core->m_manager)
            Release(*core);
    std::erase_if(m_active, [](const TweenCore* core) { return core->m_manager == nullptr || core->m_parent; });
}

void TweenManager::Release(TweenCore& core)
{
    for (TweenCore* child = core.m_firstChild; child;)
    {
        TweenCore* next = child->m_nextSibling;
        child->Kill();
        Release(*child);
        child = next;
    }
    core.Kill();
    // Callbacks may hold resources: let them go now, not when the slot is reused.
    core.m_callback.Reset();
    core.m_onComplete.Reset();
    core.m_onUpdate.Reset();
    core.m_onStart.Reset();
    core.m_onKill.Reset();
    core.m_getter.Reset();
    core.m_setter.Reset();
    core.m_manager = nullptr;
    core.m_parent = core.m_firstChild = core.m_lastChild = core.m_nextSibling = core.m_previousSibling = nullptr;
    m_free.push_back(&core);
}

void TweenManager::OnFrameStage(FrameStage)
{
    const TimeState& time = m_application.GetTime();
    Update(static_cast<float>(time.DeltaTime()), static_cast<float>(time.UnscaledDeltaTime()));
}
} // namespace Engine
