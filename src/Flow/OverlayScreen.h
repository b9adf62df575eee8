#pragma once
#include <functional>

#include "Common/BackButtonUtility.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Tasks/Lifetime.h"

namespace Engine
{
class Button;
}

namespace Zarnith
{
// A screen loaded over whatever opened it (the main menu, a paused run, another such screen):
// the back key closes it, and closing unloads its scene, which leaves the screen under it as it was,
// the keyboard focus back on the button that opened it.
class OverlayScreen final : public Engine::Component
{
public:
    static constexpr const char* kSettingsScene = "Settings";
    static constexpr const char* kCalibrationScene = "Calibration";
    static constexpr const char* kLevelEditorScene = "LevelEditor";
    static constexpr const char* kReplaysScene = "Replays";

    // Loads the scene over what is showing, unless it is up already.
    static void Open(const char* sceneName);
    // Runs once, just before the scene goes.
    void SetOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }
    void Close();
    bool IsClosing() const { return m_closing; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::function<void()> m_onClose;
    Moltrask::BackButtonUtility::Token m_backHandler = 0;
    bool m_closing = false;
    Engine::Button* m_opener = nullptr;
    Engine::LifetimeToken m_openerAlive;
};
} // namespace Zarnith
