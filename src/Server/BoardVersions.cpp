/*
 * Joins a random prefix cut from a new player token to an atomic count.
 */
#include "Server/BoardVersions.h"

#include "Server/PlayerToken.h"

namespace Zarnith::Server
{
BoardVersions::BoardVersions() : m_prefix(PlayerToken::New().substr(0, 24) + ":") {}

std::string BoardVersions::Next() { return m_prefix + std::to_string(++m_count); }
} // namespace Zarnith::Server
