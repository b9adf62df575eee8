#pragma once
#include <memory>

#include "Persistence/ICrypter.h"

namespace Moltrask::Persistence
{
// Process-wide switches read by every state manager on every call; set once during composition.
class StateManagerConfiguration
{
public:
    static const std::shared_ptr<ICrypter>& Crypter() { return s_crypter; }
    static void SetCrypter(std::shared_ptr<ICrypter> crypter) { s_crypter = std::move(crypter); }

    static bool EncryptData() { return s_encryptData; }
    // Throws std::logic_error when switched on without a crypter (the flag stays set).
    static void SetEncryptData(bool value);

    // Back to no crypter and no encryption (tests).
    static void Reset();

private:
    static inline std::shared_ptr<ICrypter> s_crypter;
    static inline bool s_encryptData = false;
};
} // namespace Moltrask::Persistence
