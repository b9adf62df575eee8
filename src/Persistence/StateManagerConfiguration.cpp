/*
 * Switches process-wide encryption on or off, which calls for a crypter to be set first, and
 * clears both settings together in Reset.
 */
#include "Persistence/StateManagerConfiguration.h"

#include <stdexcept>

namespace Moltrask::Persistence
{
void StateManagerConfiguration::SetEncryptData(bool value)
{
    s_encryptData = value;
    if (value && !s_crypter)
        throw std::logic_error("Set StateManagerConfiguration.Crypter before StateManagerConfiguration.EncryptData");
}

void StateManagerConfiguration::Reset()
{
    s_crypter.reset();
    s_encryptData = false;
}
} // namespace Moltrask::Persistence
