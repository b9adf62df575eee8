#pragma once
#include <cstdint>

#include "Platform/Engine/Tasks/Lifetime.h"

namespace Engine
{
class GameObject;
class Transform;

// Behaviour attached to a game object. The lifecycle is an engine's: Awake once when the object is
// first active, OnEnable / OnDisable with the effective activation, Start before the first Update
// (or FixedUpdate, see FixedStepComponent), and OnDestroy when the component or its object is destroyed.
class Component
{
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& GetGameObject() const { return *m_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, awake, on an object active in the hierarchy and not being destroyed.
    bool IsActiveAndEnabled() const;
    // Ends when the component is marked destroyed; tasks, tweens and waits tied to it stop then.
    const Lifetime& GetLifetime() const { return m_lifetime; }

    // Destroys the component at the end of the frame.
    static void Destroy(Component* component);

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Application;

    void RefreshActivation();
    void RunStartIfNeeded();

    GameObject* m_gameObject = nullptr;
    Lifetime m_lifetime;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_enabledCalled = false; // OnEnable ran and OnDisable has not yet
    bool m_destroyed = false; // pending destruction
    bool m_finalized = false; // OnDestroy ran
    bool m_fixedStep = false; // a FixedStepComponent
    std::uint64_t m_order = 0; // of registration with the application; 0: none
};
} // namespace Engine
