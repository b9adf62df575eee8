/*
 * Gives the buttons and other animated parts of a scene their shared effects. InstallBindings
 * binds nothing itself; it queues a callback that resolves the sounds and animation settings, then
 * walks the scene's components, hidden ones included, and initializes them. Objects created after
 * that walk are not reached.
 */
#include "Scenes/Common/ScreenEffectsInstaller.h"

#include "Audio/CommonSfx.h"
#include "Audio/SfxButton.h"
#include "Effects/AnimationSettings.h"
#include "Effects/ButtonAnimator.h"
#include "Effects/FloatingPlanet.h"
#include "Gameplay/Core/GameplayState.h"
#include "Gameplay/Core/GameplayTypeDependent.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Graphic.h"

namespace Zarnith
{
void ScreenEffectsInstaller::InstallBindings(Engine::Container& container)
{
    // Captures the scene and not the installer, so only the scene has to be alive when the queue
    // runs.
    container.QueueForInject([scene = &m_scene](Engine::Container& c) {
        // Sounds are optional: without a CommonSfx the buttons are still animated. The animation
        // settings are resolved as a requirement.
        CommonSfx* sfx = c.TryResolve<CommonSfx>();
        const AnimationSettings& animation = c.Resolve<AnimationSettings>();
        for (Engine::Button* button : scene->FindComponents<Engine::Button>(true))
        {
            Engine::GameObject& object = button->GetGameObject();
            if (sfx != nullptr && object.GetComponent<SfxButton>() == nullptr)
                object.AddComponent<SfxButton>().Initialize(*sfx);
            // Animates the button's target graphic if it has one, otherwise the graphic on its own
            // object; a button with neither gets no animator. The check for an existing animator
            // also prevents a second click handler.
            Engine::Graphic* image = button->TargetGraphic() != nullptr ? button->TargetGraphic()
                                                                         : object.GetComponent<Engine::Graphic>();
            if (image != nullptr && object.GetComponent<ButtonAnimator>() == nullptr)
            {
                ButtonAnimator& animator = object.AddComponent<ButtonAnimator>();
                animator.Initialize(animation, *image);
                button->OnClick.Add(&animator, &ButtonAnimator::Animate);
            }
        }
        for (FloatingPlanet* planet : scene->FindComponents<FloatingPlanet>(true))
            planet->Initialize(animation);
        // Play's widgets that belong to levels or to survival only.
        if (GameplayState* state = c.TryResolve<GameplayState>())
            for (GameplayTypeDependent* dependent : scene->FindComponents<GameplayTypeDependent>(true))
                dependent->Initialize(*state);
    });
}
} // namespace Zarnith
