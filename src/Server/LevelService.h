#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Server/ILevelStorage.h"
#include "Server/ServerOptions.h"

namespace httplib
{
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Zarnith::Server
{
class IRunStorage;
class RateLimiter;
class IVerifier;
struct StoredPlayer;

// The levels players share (see the README):
//   POST   /v1/levels                  a level file as the body, with the player's token
//   GET    /v1/levels?sort=new|top&offset=0&limit=50
//   GET    /v1/levels/ID
//   DELETE /v1/levels/ID               by its author
// A level is stored only once the game's bot has played it to its end; its boards are
// custom-ID-normal and custom-ID-spiral.
class LevelService
{
public:
    // The player a request's token stands for; none, with the answer said, without one.
    using Authenticate = std::function<std::optional<StoredPlayer>(const httplib::Request&, httplib::Response&)>;

    LevelService(const ServerOptions& options, IRunStorage& storage, IVerifier& verifier, Authenticate authenticate);
    ~LevelService();

    void Route(httplib::Server& http);

    struct Refusal
    {
        int status = 0;
        std::string message;
    };
    // Whether a run may join this board: boards of levels never shared or removed take none.
    std::optional<Refusal> RefuseRunOn(const std::string& board);
    // Whether the board is a shared level's (removed ones' too: their boards stay readable).
    bool HasBoard(const std::string& board);
    // A run was stored on the board.
    void CountRun(const std::string& board);

    static bool IsBoardName(const std::string& board);

private:
    void Publish(const httplib::Request& request, httplib::Response& response);
    void List(const httplib::Request& request, httplib::Response& response);
    void Get(const httplib::Request& request, httplib::Response& response);
    void Remove(const httplib::Request& request, httplib::Response& response);
    static std::optional<std::string> LevelIdOf(const std::string& board);
    // The level the path names; none, with the answer said (400, 404), otherwise.
    std::optional<SharedLevel> Requested(const httplib::Request& request, httplib::Response& response);

    ServerOptions m_options;
    IRunStorage& m_storage;
    IVerifier& m_verifier;
    Authenticate m_authenticate;
    std::unique_ptr<RateLimiter> m_publishing;
};
} // namespace Zarnith::Server
