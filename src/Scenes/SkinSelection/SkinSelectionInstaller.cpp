/*
 * Supplies the skins screen with its button pool and connects the components that the scene built.
 * The pool's factory borrows two pictures and builds buttons through the scene's makeButton
 * callback. The queued step then initializes the bars, toggles, popup and controller, and adds
 * sounds if CommonSfx is bound.
 */
#include "Scenes/SkinSelection/SkinSelectionInstaller.h"

#include "Audio/CommonSfx.h"
#include "Effects/AnimationSettings.h"
#include "Flow/GameController.h"
#include "Flow/ProgressBar.h"
#include "Flow/SkinButton.h"
#include "Flow/SkinCategoryButton.h"
#include "Flow/SkinPopup.h"
#include "Flow/SkinSelectionController.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/UI/Button.h"
#include "Progression/SkinDatabase.h"
#include "Progression/SkinPictures.h"
#include "Scenes/Common/MenuLayout.h"

namespace Zarnith
{
void SkinSelectionInstaller::InstallBindings(Engine::Container& c)
{
    // The pool's factory below resolves the controller, so it has to be bound as well.
    c.BindInstance(*m_objects.controller);
    c.Bind<SkinButton::Pool>().FromFactory([makeButton = m_objects.makeButton](Engine::Container& c) {
        auto pool =
            std::make_shared<SkinButton::Pool>(c.Resolve<AnimationSettings>(), c.Resolve<SkinSelectionController>());
        // The screen's pictures stay in use as long as the pool can make buttons with them.
        auto pictures = c.TryResolve<SkinPictures>();
        using Lease = std::shared_ptr<SkinPictures::Lease>;
        const Lease ring = pictures ? pictures->UseScreenPicture("selection-ring") : nullptr;
        const Lease padlock = pictures ? pictures->UseScreenPicture("padlock") : nullptr;
        // Without SkinPictures, or without a lease on the picture, the placeholder stands in, so
        // buttons can still be made.
        const auto sprite = [](const Lease& lease) { return lease ? lease->Sprite() : SkinPictures::Placeholder(); };
        // The body reads only the sprites, but the ring and padlock leases must stay in the
        // capture: otherwise this function's hold on them ends when the factory returns.
        MenuLayout::SetUpButtonPool<SkinButton>(
            *pool,
            [makeButton, ring, padlock, ringSprite = sprite(ring), padlockSprite = sprite(padlock)]() -> SkinButton& {
                return makeButton(ringSprite, padlockSprite);
            },
            c.TryResolve<CommonSfx>());
        return pool;
    });
    // Works on a copy of the objects, so it does not depend on the installer's lifetime.
    c.QueueForInject([objects = m_objects](Engine::Container& c) {
        CommonSfx* sfx = c.TryResolve<CommonSfx>();
        const auto& animation = c.Resolve<AnimationSettings>();
        for (ProgressBar* bar : objects.scene->FindComponents<ProgressBar>(true))
            bar->Initialize(animation);
        for (SkinCategoryButton* toggle : objects.scene->FindComponents<SkinCategoryButton>(true))
            toggle->Initialize(animation);
        objects.popup->Initialize(c.Resolve<SaveController>(), sfx);
        objects.controller->Initialize(c.Resolve<SkinButton::Pool>(), c.Resolve<SkinDatabase>(),
                                       c.Resolve<GameController>(), c.Resolve<SaveController>(), sfx);
        // WireButtonSounds takes a reference, so null must be ruled out here.
        if (sfx != nullptr)
            MenuLayout::WireButtonSounds(*objects.scene, *sfx);
    });
}
} // namespace Zarnith
