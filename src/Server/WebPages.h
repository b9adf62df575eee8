#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace httplib
{
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Zarnith::Server
{
class IRunStorage;

// The leaderboards as pages for a browser, rendered on the server:
//   GET /                          the boards
//   GET /boards/BOARD?offset=&player=   a page of a board; with player, the page that holds
//                                  that player's row (or the page at offset), the row marked
//   GET /players/ID                the player's best runs, board by board
//   GET /runs/ID                   one run: its figures, its replay, a link that plays it in the game
//   GET /levels                    the levels players shared, newest first, with their boards
class WebPages
{
public:
    explicit WebPages(IRunStorage& storage) : m_storage(storage) {}

    void Route(httplib::Server& http);

private:
    void Boards(const httplib::Request& request, httplib::Response& response);
    void Board(const httplib::Request& request, httplib::Response& response);
    void Player(const httplib::Request& request, httplib::Response& response);
    void Run(const httplib::Request& request, httplib::Response& response);
    void Levels(const httplib::Request& request, httplib::Response& response);

    IRunStorage& m_storage;
};
} // namespace Zarnith::Server
