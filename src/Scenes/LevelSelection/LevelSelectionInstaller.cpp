/*
 * Binds what the level selection shares (settings, controller and a pool of level buttons), then
 * queues a callback that initializes the screen's components from the container. Sounds are
 * optional throughout: they are looked up with TryResolve and passed on as a pointer that may be
 * null.
 */
#include "Scenes/LevelSelection/LevelSelectionInstaller.h"

#include "Audio/CommonSfx.h"
#include "Effects/AnimationSettings.h"
#include "Flow/GameController.h"
#include "Flow/LevelButton.h"
#include "Flow/LevelPopup.h"
#include "Flow/PracticePopup.h"
#include "Gameplay/Levels/LevelAssembler.h"
#include "Persistence/IStateManager.h"
#include "Scenes/Gameplay/GameplayInstaller.h"
#include "Flow/LevelSelectionController.h"
#include "Flow/ProgressBar.h"
#include "Flow/SkinCategoryButton.h"
#include "Persistence/SaveController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Injection/Container.h"
#include "Platform/Engine/UI/Button.h"
#include "Scenes/Common/MenuLayout.h"

namespace Zarnith
{
void LevelSelectionInstaller::InstallBindings(Engine::Container& c)
{
    c.BindInstance(std::make_shared<Level::Settings>(m_objects.levelSettings));
    c.BindInstance(*m_objects.controller);
    // The factory keeps its own copy of makeButton, so it does not depend on this installer. It
    // resolves the controller and settings bound just above.
    c.Bind<LevelButton::Pool>().FromFactory([makeButton = m_objects.makeButton](Engine::Container& c) {
        auto pool = std::make_shared<LevelButton::Pool>(c.Resolve<LevelSelectionController>(),
                                                        c.Resolve<Level::Settings>(), c.Resolve<SaveController>());
        MenuLayout::SetUpButtonPool<LevelButton>(*pool, makeButton, c.TryResolve<CommonSfx>());
        return pool;
    });
    c.QueueForInject([objects = m_objects](Engine::Container& c) {
        objects.popup->Initialize(c.TryResolve<CommonSfx>());
        auto& stateManager = c.Resolve<Moltrask::Persistence::IStateManager>();
        // The popup gets a function that counts a level's moves, not the state manager itself:
        // each call loads the level's text by id and counts the pieces SplitMoves returns. The
        // state manager is held by reference and must outlive the popup.
        objects.practicePopup->Initialize(c.TryResolve<CommonSfx>(), c.Resolve<GameController>(),
                                          [&stateManager](const Level& level) {
                                              return static_cast<int>(LevelAssembler::SplitMoves(
                                                  GameplayInstaller::LoadLevelText(stateManager, level.Id())).size());
                                          });
        const auto& animation = c.Resolve<AnimationSettings>();
        objects.progressBar->Initialize(animation);
        objects.normalModeButton->Initialize(animation);
        objects.spiralModeButton->Initialize(animation);
        // Comes after the popups, the bar and the mode buttons, so the components the controller
        // works with are initialized before it is.
        objects.controller->Initialize(c.Resolve<LevelButton::Pool>(), c.Resolve<std::vector<Level>>(),
                                       c.Resolve<GameController>(), c.Resolve<SaveController>(),
                                       c.Resolve<Level::Settings>());
        // Wires the whole scene in one go and is skipped without sounds; the pool's buttons get
        // theirs through SetUpButtonPool.
        if (CommonSfx* sfx = c.TryResolve<CommonSfx>())
            MenuLayout::WireButtonSounds(*objects.scene, *sfx);
    });
}
} // namespace Zarnith
