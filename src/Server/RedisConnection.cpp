/*
 * Wraps a blocking hiredis context: commands go out as pointer and length arrays, and replies come
 * back owned by smart pointers. Run handles one command, while Pipeline queues many and then calls
 * Read once for each. A failed exchange throws with the context's own error text.
 */
#include "Server/RedisConnection.h"

#include <hiredis/hiredis.h>

namespace Zarnith::Server
{
namespace
{
// Redis answers on loopback or in one data centre; a second means it is gone.
constexpr timeval kTimeout{1, 0};

// The pointers refer into the command's strings, so the command must outlive their use.
std::pair<std::vector<const char*>, std::vector<std::size_t>> Arguments(const RedisConnection::Command& command)
{
    std::vector<const char*> values;
    std::vector<std::size_t> lengths;
    for (const std::string& argument : command)
    {
        values.push_back(argument.data());
        lengths.push_back(argument.size());
    }
    return {values, lengths};
}
} // namespace

void RedisConnection::FreeReply::operator()(redisReply* reply) const { freeReplyObject(reply); }

RedisConnection::RedisConnection(const std::string& host, int port)
    : m_context(redisConnectWithTimeout(host.c_str(), port, kTimeout))
{
    if (m_context == nullptr || m_context->err != 0)
    {
        // Copied, because the error text lives in the context freed next.
        const std::string problem = m_context != nullptr ? m_context->errstr : "out of memory";
        // The destructor does not run when a constructor throws.
        redisFree(m_context);
        throw RedisError("redis: cannot connect to " + host + ":" + std::to_string(port) + ": " + problem);
    }
    // The earlier timeout covered connecting; this one bounds the commands.
    redisSetTimeout(m_context, kTimeout);
}

RedisConnection::~RedisConnection() { redisFree(m_context); }

RedisConnection::Reply RedisConnection::Run(const Command& command)
{
    const auto [values, lengths] = Arguments(command);
    Reply reply(static_cast<redisReply*>(
        redisCommandArgv(m_context, static_cast<int>(values.size()), const_cast<const char**>(values.data()), lengths.data())));
    if (!reply)
        throw RedisError(std::string("redis: ") + m_context->errstr);
    return reply;
}

std::vector<RedisConnection::Reply> RedisConnection::Pipeline(const std::vector<Command>& commands)
{
    for (const Command& command : commands)
    {
        // hiredis copies the formatted command into its output buffer, so these arrays may die
        // with each turn.
        const auto [values, lengths] = Arguments(command);
        if (redisAppendCommandArgv(m_context, static_cast<int>(values.size()), const_cast<const char**>(values.data()),
                                   lengths.data()) != REDIS_OK)
            throw RedisError(std::string("redis: ") + m_context->errstr);
    }
    std::vector<Reply> replies;
    replies.reserve(commands.size());
    // Replies come in command order, and one left unread would be taken for the next command's.
    for (std::size_t i = 0; i < commands.size(); ++i)
        replies.push_back(Read());
    return replies;
}

RedisConnection::Reply RedisConnection::Read()
{
    void* reply = nullptr;
    // The first call also flushes the commands waiting in the output buffer.
    if (redisGetReply(m_context, &reply) != REDIS_OK || reply == nullptr)
        throw RedisError(std::string("redis: ") + m_context->errstr);
    return Reply(static_cast<redisReply*>(reply));
}
} // namespace Zarnith::Server
