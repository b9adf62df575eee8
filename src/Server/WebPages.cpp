/*
 * Serves HTML pages built afresh from storage for each request. Route ties a URL pattern to a
 * handler; the handler checks what came in the URL, queries storage, fills an HtmlPage and hands
 * it to Show, or leaves early through NotFound. The pages link to one another through the shared
 * link helpers, whose paths have to match the patterns in Route. Nothing is kept between requests
 * except the reference to the storage.
 */
#include "Server/WebPages.h"

#include <regex>

#include <httplib.h>

#include "Replays/Replay.h"
#include "Server/HtmlPage.h"
#include "Server/IRunStorage.h"
#include "Server/LeaderboardServer.h"

namespace Zarnith::Server
{
namespace
{
constexpr std::int64_t kPageRows = 50;
constexpr std::int64_t kLevelRows = 100;

// The last step of each handler: Finish yields the document, so the page must be complete by now.
void Show(httplib::Response& response, int status, const HtmlPage& page)
{
    response.status = status;
    response.set_content(page.Finish(), "text/html; charset=utf-8");
}

// The page names what was missing and leads back to the list of boards; handlers return right
// after calling this, so the response is not filled twice.
void NotFound(httplib::Response& response, const std::string& what)
{
    HtmlPage page("Not found");
    page.Markup("<nav><a href=\"/\">All boards</a></nav><h1>Not found</h1><p>").Text(what).Markup("</p>");
    Show(response, 404, page);
}

// These links go into href attributes through Markup, so each name passes through PathSegment
// first.
std::string BoardLink(const std::string& board) { return "/boards/" + HtmlPage::PathSegment(board); }
std::string PlayerLink(const std::string& player) { return "/players/" + HtmlPage::PathSegment(player); }
std::string RunLink(const std::string& run) { return "/runs/" + HtmlPage::PathSegment(run); }

// "2030-01-15T08:00:00Z" as "2030-01-15 08:00 UTC"; anything else as it is.
std::string Day(const std::string& date)
{
    // Twenty characters is the exact length of the form with whole seconds: 10 for the date, the T
    // at index 10, then 08:00 at indexes 11 to 15. The seconds are dropped. A date with a fraction
    // is longer and comes back unchanged.
    if (date.size() == 20 && date[10] == 'T' && date.back() == 'Z')
        return date.substr(0, 10) + " " + date.substr(11, 5) + " UTC";
    return date;
}

// The Host the browser asked for, for the game's link back to this server; none when it is no host name.
std::string HostOf(const httplib::Request& request)
{
    const std::string host = request.get_header_value("Host");
    // Accepts a name of up to 253 characters or a bracketed IPv6 address, each with an optional
    // port of one to five digits. regex_match needs the whole header to fit, so "localhost:8080"
    // passes while a value with a space or slash does not. A missing header reads as an empty
    // string, which fails too and gives "localhost". Being static, the pattern is compiled only
    // once.
    static const std::regex kHost(R"(([A-Za-z0-9.-]{1,253}|\[[0-9A-Fa-f:.]{2,45}\])(:[0-9]{1,5})?)");
    if (std::regex_match(host, kHost))
        return host;
    return "localhost";
}

// The cells every table of entries ends with.
void ScoreDateRun(HtmlPage& page, const BoardEntry& entry)
{
    // Closes the row as well, so the caller opens the tr, writes its own cells first and adds
    // nothing after this call. The "wide" class here matches the Date heading of the tables that
    // use it.
    page.Markup("<td class=\"number\">")
        .Number(entry.score)
        .Markup("</td><td class=\"wide\">")
        .Text(Day(entry.date))
        .Markup("</td><td><a href=\"")
        .Markup(RunLink(entry.runId))
        .Markup("\">Run</a></td></tr>");
}

// The name goes in as markup and must be a fixed literal; anything that comes from a run belongs
// in the value, which goes in as text.
void Figure(HtmlPage& page, const char* name, const std::string& value)
{
    page.Markup("<dt>").Markup(name).Markup("</dt><dd>").Text(value).Markup("</dd>");
}
} // namespace

// The handlers capture this, so the WebPages object has to live as long as the server can still
// call them. Each ([^/]+) takes exactly one path segment, which the handler reads as matches[1].
void WebPages::Route(httplib::Server& http)
{
    http.Get("/", [this](const auto& request, auto& response) { Boards(request, response); });
    http.Get(R"(/boards/([^/]+))", [this](const auto& request, auto& response) { Board(request, response); });
    http.Get(R"(/players/([^/]+))", [this](const auto& request, auto& response) { Player(request, response); });
    http.Get(R"(/runs/([^/]+))", [this](const auto& request, auto& response) { Run(request, response); });
    http.Get("/levels", [this](const auto& request, auto& response) { Levels(request, response); });
}

void WebPages::Boards(const httplib::Request&, httplib::Response& response)
{
    HtmlPage page("Leaderboards");
    page.Markup("<nav><a href=\"/levels\">Shared levels</a></nav><h1>Zarnith leaderboards</h1>");
    const std::vector<BoardTotal> boards = m_storage.Boards();
    if (boards.empty())
        page.Markup("<p>No run is stored yet.</p>");
    else
    {
        page.Markup("<table><thead><tr><th>Board</th><th class=\"number\">Players</th></tr></thead><tbody>");
        for (const BoardTotal& board : boards)
            page.Markup("<tr class=\"board\"><td><a href=\"")
                .Markup(BoardLink(board.board))
                .Markup("\">")
                .Text(board.board)
                .Markup("</a></td><td class=\"number\">")
                .Number(board.total)
                .Markup("</td></tr>");
        page.Markup("</tbody></table>");
    }
    Show(response, 200, page);
}

void WebPages::Board(const httplib::Request& request, httplib::Response& response)
{
    const std::string board = request.matches[1];
    // The name is checked before it reaches storage or the page title.
    if (!LeaderboardServer::IsBoardName(board))
        return NotFound(response, "There is no board of that name.");
    const std::string player = request.get_param_value("player");
    std::int64_t offset = 0;
    const std::string offsetText = request.get_param_value("offset");
    // A usable offset wins over the player. Ten digits at most, and digits only, keep stoll from
    // throwing: 9999999999 still fits in 64 bits. Text such as "-5" is ignored and the player
    // decides instead. Ranks count from 1, so the player's page comes from integer division: rank
    // 50 gives 49 / 50 * 50 = 0, and rank 51 gives 50 / 50 * 50 = 50. A player without an entry on
    // this board leaves the offset at 0.
    if (!offsetText.empty() && offsetText.size() <= 10 && offsetText.find_first_not_of("0123456789") == std::string::npos)
        offset = std::stoll(offsetText);
    else if (!player.empty())
        if (const std::optional<BoardEntry> entry = m_storage.PlayerEntry(player, board))
            offset = (entry->rank - 1) / kPageRows * kPageRows;
    const std::int64_t total = m_storage.Total(board);
    HtmlPage page(board);
    page.Markup("<nav><a href=\"/\">All boards</a></nav><h1>").Text(board).Markup("</h1><p>").Number(total).Markup(
        total == 1 ? " player</p>" : " players</p>");
    page.Markup("<table><thead><tr><th class=\"number\">Rank</th><th>Player</th><th class=\"number\">Score</th>"
                "<th class=\"wide\">Date</th><th>Run</th></tr></thead><tbody>");
    for (const BoardEntry& entry : m_storage.Page(board, offset, kPageRows))
    {
        // The row is marked whichever way the offset was found, so a player's row stays marked
        // while paging.
        page.Markup(!player.empty() && entry.playerId == player ? "<tr class=\"entry marked\">" : "<tr class=\"entry\">")
            .Markup("<td class=\"number\">")
            .Number(entry.rank)
            .Markup("</td><td><a href=\"")
            .Markup(PlayerLink(entry.playerId))
            .Markup("\">")
            .Text(entry.name)
            .Markup("</a></td>");
        ScoreDateRun(page, entry);
    }
    page.Markup("</tbody></table><div class=\"pages\"><span>");
    // Carries the marked player along in the paging links. The ampersand is written as an entity
    // because it lands inside an href attribute.
    const std::string marked = player.empty() ? "" : "&amp;player=" + HtmlPage::PathSegment(player);
    // An offset typed by hand need not be a multiple of the page size: from 30, the previous page
    // would start at -20, so it is raised to 0.
    if (offset > 0)
        page.Markup("<a href=\"")
            .Markup(BoardLink(board))
            .Markup("?offset=")
            .Number(std::max<std::int64_t>(0, offset - kPageRows))
            .Markup(marked)
            .Markup("\">Better</a>");
    page.Markup("</span><span>");
    // With 120 players, offset 50 gets a link to 100, while offset 100 gets none because 150 is
    // past the total.
    if (offset + kPageRows < total)
        page.Markup("<a href=\"").Markup(BoardLink(board)).Markup("?offset=").Number(offset + kPageRows).Markup(marked).Markup(
            "\">Further</a>");
    page.Markup("</span></div>");
    Show(response, 200, page);
}

void WebPages::Player(const httplib::Request& request, httplib::Response& response)
{
    const std::string player = request.matches[1];
    std::vector<std::pair<std::string, BoardEntry>> entries;
    // An id of more than 64 characters is not looked up and ends in the same 404 as an unknown
    // player. A board whose entry is not found is left out of the table.
    if (player.size() <= 64)
        for (const std::string& board : m_storage.PlayerBoards(player))
            if (const std::optional<BoardEntry> entry = m_storage.PlayerEntry(player, board))
                entries.emplace_back(board, *entry);
    if (entries.empty())
        return NotFound(response, "This player has no stored run.");
    // The heading takes the name from the first board's entry; the check above guarantees that
    // there is one.
    HtmlPage page(entries.front().second.name);
    page.Markup("<nav><a href=\"/\">All boards</a></nav><h1>").Text(entries.front().second.name).Markup("</h1>");
    page.Markup("<table><thead><tr><th>Board</th><th class=\"number\">Rank</th><th class=\"number\">Score</th>"
                "<th class=\"wide\">Date</th><th>Run</th></tr></thead><tbody>");
    for (const auto& [board, entry] : entries)
    {
        // The link gives the player but no offset, so Board works out the page that holds this
        // player's row.
        page.Markup("<tr class=\"entry\"><td><a href=\"")
            .Markup(BoardLink(board))
            .Markup("?player=")
            .Markup(HtmlPage::PathSegment(player))
            .Markup("\">")
            .Text(board)
            .Markup("</a></td><td class=\"number\">")
            .Number(entry.rank)
            .Markup("</td>");
        ScoreDateRun(page, entry);
    }
    page.Markup("</tbody></table>");
    Show(response, 200, page);
}

void WebPages::Run(const httplib::Request& request, httplib::Response& response)
{
    const std::string id = request.matches[1];
    // A malformed id skips the storage lookup and gets the same answer as an unknown one.
    const std::optional<StoredRun> run =
        LeaderboardServer::IsRunId(id) ? m_storage.FindRun(id) : std::nullopt;
    if (!run)
        return NotFound(response, "There is no run of that id.");
    HtmlPage page(run->name + " · " + std::to_string(run->score));
    page.Markup("<nav><a href=\"/\">All boards</a> · <a href=\"")
        .Markup(BoardLink(run->board))
        .Markup("?player=")
        .Markup(HtmlPage::PathSegment(run->playerId))
        .Markup("\">")
        .Text(run->board)
        .Markup("</a></nav><h1>")
        .Number(run->score)
        .Markup(" by <a href=\"")
        .Markup(PlayerLink(run->playerId))
        .Markup("\">")
        .Text(run->name)
        .Markup("</a></h1><dl>");
    Figure(page, "Score", std::to_string(run->score));
    Figure(page, "Board", run->board);
    Figure(page, "Stored", Day(run->date));
    // The figures above come from the stored record, those below from the replay itself. If Parse
    // throws, none of the replay's figures have been added yet; one row with the error takes their
    // place, and the rest of the page still renders.
    try
    {
        const Replay replay = Replay::Parse(run->replay);
        Figure(page, "Result", ToString(replay.claim.result));
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f s", replay.Seconds());
        Figure(page, "Length", seconds);
        Figure(page, "Taps", std::to_string(replay.taps.size()));
        Figure(page, "Pauses", std::to_string(replay.pauses.size()));
        // This date comes from the replay, while "Stored" shows the one in the run's record.
        Figure(page, "Played", Day(replay.date));
        Figure(page, "Seed", std::to_string(replay.seed));
    }
    catch (const ReplayError& error)
    {
        Figure(page, "Replay", error.what());
    }
    page.Markup("</dl><div class=\"actions\"><a class=\"button\" download=\"")
        .Markup(HtmlPage::PathSegment(run->runId))
        .Markup(Replay::kExtension)
        .Markup("\" href=\"/v1/runs/")
        .Markup(HtmlPage::PathSegment(run->runId))
        .Markup("/replay\">Download replay</a><a class=\"button\" href=\"zarnith://replay/")
        .Text(HostOf(request))
        .Markup("/")
        .Markup(HtmlPage::PathSegment(run->runId))
        .Markup("\">Watch in Zarnith</a></div>");
    Show(response, 200, page);
}

void WebPages::Levels(const httplib::Request&, httplib::Response& response)
{
    HtmlPage page("Shared levels");
    // The count covers all shared levels, but the table asks for no more than kLevelRows and has
    // no paging: with 130 levels the page says 130 and lists at most 100.
    page.Markup("<nav><a href=\"/\">All boards</a></nav><h1>Shared levels</h1><p>")
        .Number(m_storage.LevelTotal())
        .Markup(" shared, the newest first</p>");
    page.Markup("<table><thead><tr><th>Level</th><th>Author</th><th class=\"number\">Plays</th>"
                "<th class=\"number\">Best</th><th>Boards</th></tr></thead><tbody>");
    for (const SharedLevel& level : m_storage.LevelPage(ILevelStorage::Order::Newest, 0, kLevelRows))
    {
        // A level has one board per mode, named from its id: the id "abc" leads to
        // custom-abc-normal and custom-abc-spiral.
        const std::string board = "custom-" + level.id;
        page.Markup("<tr class=\"level\"><td>").Text(level.name).Markup("</td><td>").Text(level.authorName);
        page.Markup("</td><td class=\"number\">").Number(level.plays).Markup("</td><td class=\"number\">");
        // Without a best score the cell stays empty but is still written, which keeps the later
        // columns in place.
        if (level.best)
            page.Number(*level.best);
        page.Markup("</td><td><a href=\"").Markup(BoardLink(board + "-normal")).Markup("\">normal</a> <a href=\"");
        page.Markup(BoardLink(board + "-spiral")).Markup("\">spiral</a></td></tr>");
    }
    page.Markup("</tbody></table>");
    Show(response, 200, page);
}
} // namespace Zarnith::Server
