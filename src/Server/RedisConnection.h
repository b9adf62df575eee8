#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct redisContext;
struct redisReply;

namespace Zarnith::Server
{
// Redis cannot be reached or answered with an error.
class RedisError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One connection to a Redis server, used by one thread at a time. Commands go as argument
// vectors, so no value is ever parsed as part of a command.
class RedisConnection
{
public:
    struct FreeReply
    {
        void operator()(redisReply* reply) const;
    };
    using Reply = std::unique_ptr<redisReply, FreeReply>;
    using Command = std::vector<std::string>;

    // Throws RedisError when it cannot connect within a second.
    RedisConnection(const std::string& host, int port);
    ~RedisConnection();
    RedisConnection(const RedisConnection&) = delete;
    RedisConnection& operator=(const RedisConnection&) = delete;

    // An error reply comes back as one (type REDIS_REPLY_ERROR); a lost connection throws.
    Reply Run(const Command& command);
    // The commands sent together, their replies read after: one round trip for all of them.
    std::vector<Reply> Pipeline(const std::vector<Command>& commands);

private:
    Reply Read();

    redisContext* m_context = nullptr;
};
} // namespace Zarnith::Server
