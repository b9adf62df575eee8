#pragma once
#include <array>
#include <optional>

#include "Common/BackButtonUtility.h"
#include "Flow/MenuPopup.h"
#include "Persistence/ControlBindings.h"

namespace Engine
{
class Text;
}

namespace Zarnith
{
// The Controls of the settings: each action's keys, a button to add one (the next key or pad button
// pressed) and one to clear them, and Reset for the defaults. A key another action has is refused
// with a message; every change is written to the preferences at once and holds from the next run,
// but for the back keys, which hold at once.
class ControlsPopup final : public MenuPopup
{
public:
    const char* Name() const override { return "ControlsPopup"; }

    void SetParts(std::array<Engine::Text*, ControlBindings::kActions> keys, Engine::Text& status);

    // The buttons.
    void AddKeyTo(ControlAction action);
    void Clear(ControlAction action);
    void Reset();
    void Close();

    const ControlBindings& Bindings() const { return m_bindings; }

protected:
    void BeforeShowing() override;
    void AfterHiding() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnKeyPressed(Engine::KeyCode key);
    bool AnsweredThisFrame() const;
    void Save(const std::string& status);
    void Refresh();
    void GiveBackTheBackKey();

    std::array<Engine::Text*, ControlBindings::kActions> m_keys{};
    Engine::Text* m_status = nullptr;
    ControlBindings m_bindings = ControlBindings::Defaults();
    std::optional<ControlAction> m_waitingFor;
    bool m_listening = false;
    // While a key is awaited and until the one that answered is let go, the back key is off: the
    // release of a back key given as the answer must not close the dialog.
    Moltrask::BackButtonUtility::Token m_backHold = 0;
    Engine::KeyCode m_answer = Engine::KeyCode::None;
    long m_answeredAtFrame = -1;
};
} // namespace Zarnith
