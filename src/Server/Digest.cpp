/*
 * Passes the work to the engine's SHA-256 helper, for hashing data or writing given bytes as
 * hexadecimal.
 */
#include "Server/Digest.h"

#include "Platform/Crypto/Sha256.h"

namespace Zarnith::Server
{
std::string Digest::Sha256(std::string_view data) { return Engine::Sha256::Hex(data); }

std::string Digest::Hex(const unsigned char* bytes, std::size_t size) { return Engine::Sha256::HexOf(bytes, size); }
} // namespace Zarnith::Server
