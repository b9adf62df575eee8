// Reads any bytes as the controls of the preferences: the reader must never crash, refuse only with
// std::invalid_argument, and what it accepts must read back the same from its own text, keep back a
// key of the keyboard and give no key to two actions. The bytes of a text it accepts are then
// played, two by two, as the dialog's buttons (Add a key with a key or a pad button, Clear) on what
// it read: whatever they do must keep the same promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "Persistence/ControlBindings.h"
#include "Platform/Engine/Gamepad.h"

namespace
{
using Zarnith::ControlAction;
using Zarnith::ControlBindings;

void CheckPromises(const ControlBindings& bindings)
{
    const std::string written = bindings.Format();
    if (ControlBindings::Parse(written).Format() != written)
        std::abort();
    bool backHasAKey = false;
    for (Engine::KeyCode key : bindings.Keys(ControlAction::Back))
        backHasAKey = backHasAKey || !Engine::Gamepad::ButtonOf(key);
    if (!backHasAKey)
        std::abort();
    for (std::size_t a = 0; a < ControlBindings::kActions; ++a)
        for (Engine::KeyCode key : bindings.Keys(static_cast<ControlAction>(a)))
            for (std::size_t b = a + 1; b < ControlBindings::kActions; ++b)
                if (bindings.Has(static_cast<ControlAction>(b), key))
                    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try
    {
        ControlBindings bindings = ControlBindings::Parse(text);
        CheckPromises(bindings);
        // Pairs of bytes: the action, then the key to add (0: Clear).
        for (std::size_t i = 0; i + 1 < size; i += 2)
        {
            const auto action = static_cast<ControlAction>(data[i] % ControlBindings::kActions);
            const int key = data[i + 1] % static_cast<int>(Engine::KeyCode::Count);
            if (key == 0)
                (void)bindings.Clear(action);
            else
                (void)bindings.Bind(action, static_cast<Engine::KeyCode>(key));
            CheckPromises(bindings);
        }
    }
    catch (const std::invalid_argument&)
    {
    }
    return 0;
}
