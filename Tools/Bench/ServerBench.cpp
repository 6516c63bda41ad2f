/*
 * Loads a test server with 64 concurrent clients for five seconds, then reports calls per second
 * and the 99th percentile of call times. The reports that the clients post are built beforehand
 * and shared read-only, so building them costs no measured time. Each client runs on a thread of
 * its own and keeps its own list of timings. The lists are merged once the clients are done, so no
 * lock is needed.
 */
#include "Tests/ServerSupport/ApiClient.h"
#include "Tests/ServerSupport/TestAssets.h"
#include "Tests/ServerSupport/TestServer.h"

#include <benchmark/benchmark.h>

#include <future>

namespace pw::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Clients = 64;
constexpr std::chrono::seconds Duration{5};
constexpr int AllHoles = TestAssets::CourseCount * TestAssets::HolesPerCourse;

/// One connection's stream of players. Each earns the Bux that it spends, and nearly every call writes.
class Client {
public:
    // Keeps a reference to the reports, so the caller's vector must outlive the client. The URL is
    // copied.
    Client(std::string url, const std::vector<std::string>& reports) : _url(std::move(url)), _reports(reports) {}

    /// Returns how many milliseconds each call took.
    std::vector<double> PlayUntil(Clock::time_point end) {
        // Each pass signs in afresh and plays the reports from the first. With 27 reports a full
        // pass is 1 + 27 * 4 = 109 calls. The clock is checked between holes and not between
        // calls, so a hole begun just before the end is still finished.
        while (Clock::now() < end) {
            ApiClient api(_url);
            Timed([&] { return api.SignIn(); });
            for (size_t hole = 0; hole < _reports.size() && Clock::now() < end; ++hole)
                FinishHoleAndHatch(api, _reports[hole]);
        }
        // A member is not moved by a plain return. The move leaves the client without timings, so
        // this is for one call on each client.
        return std::move(_milliseconds);
    }

private:
    // The calls depend on each other: the bought egg's id is needed to open it, and the hatched
    // bird's id to release it. Looking up the expected field with at() makes an answer that lacks
    // it throw.
    void FinishHoleAndHatch(ApiClient& api, const std::string& report) {
        Timed([&] { return api.Post("script/run", report).Body.at("data"); });
        const Json egg = Timed([&] { return api.Buy("EggCommon"); });
        const Json hatched = Timed([&] { return api.Run("client/OpenEgg", {{"itemId", egg}}).at("hatched_bird"); });
        Timed([&] { return api.Run("client/ReleaseBird", {{"birdId", hatched["id"]}}).at("new_xp_total"); });
    }

    // The clock stops before push_back, so growth of the list is not counted. A call that throws
    // leaves no timing, and its exception ends the client's run.
    Json Timed(const std::function<Json()>& call) {
        const Clock::time_point start = Clock::now();
        Json result = call();
        _milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        return result;
    }

    const std::string _url;
    const std::vector<std::string>& _reports;
    std::vector<double> _milliseconds;
};

void MakeEggsCheap(const TestAssets& assets) {
    Json catalog = Json::parse(assets.Read("Data/BaseItemCatalog.json"));
    for (Json& item : catalog["items"])
        item["buyPrice"]["Bux"] = 1;
    assets.Write("Data/BaseItemCatalog.json", catalog.dump());
}

std::string ReportOf(const Json& details) {
    const Json data{{"single_player_details", details}};
    return Json{{"scriptName", "client/ReportSinglePlayerProgress"}, {"scriptData", data}}.dump();
}

/// A new player's reports, each with one hole more than the last.
std::vector<std::string> NewPlayerReports(int holes) {
    std::vector<std::string> reports;
    for (int played = 1; played <= holes; ++played)
        reports.push_back(ReportOf(TestAssets::Progress(played, TestAssets::GoldFlaps)));
    return reports;
}

/// A player who has played every hole at bronze and now takes them to gold one at a time. The game sends everything
/// that it knows in each report.
std::vector<std::string> VeteranReports() {
    Json details = TestAssets::Progress(AllHoles, TestAssets::BronzeFlaps);
    std::vector<std::string> reports;
    // The details are changed in place and never reset, so report n holds gold for holes 0 to n
    // and bronze for the rest. Hole HolesPerCourse, for example, is hole 0 of course1.
    for (int hole = 0; hole < AllHoles; ++hole) {
        const std::string course = fmt::format("course{}", hole / TestAssets::HolesPerCourse);
        Json& result =
            details["course_progress"][course]["hole_progress"][std::to_string(hole % TestAssets::HolesPerCourse)];
        result["lowest_flaps_record"] = TestAssets::GoldFlaps;
        result["lowest_flaps_mode_score"]["flap_count"] = TestAssets::GoldFlaps;
        reports.push_back(ReportOf(details));
    }
    return reports;
}

/// `server/27` has new players who finish up to 27 holes, and `server/270` players who have played all of them.
void Server(benchmark::State& state) {
    const TestAssets assets;
    // The catalog is rewritten before the server is made, so the server cannot read the old
    // prices.
    MakeEggsCheap(assets);
    const TestServer server({.Assets = assets.Path()});
    const std::vector<std::string> reports = state.range(0) == AllHoles ? VeteranReports() : NewPlayerReports(27);

    std::vector<double> milliseconds;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        std::vector<std::future<std::vector<double>>> clients;
        for (int client = 0; client < Clients; ++client) {
            clients.push_back(std::async(std::launch::async,
                                         [&] { return Client(server.Url(), reports).PlayUntil(start + Duration); }));
        }
        for (auto& client : clients)
            std::ranges::copy(client.get(), std::back_inserter(milliseconds));
    }
    const std::chrono::duration<double> elapsed = Clock::now() - start;

    std::ranges::sort(milliseconds);
    state.counters["calls_per_s"] = milliseconds.size() / elapsed.count();
    // With 1000 timings this is index 990 of the sorted list; with 50 it is index 49, the longest.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

// One iteration only, because all clients stop at a time counted from a start taken before the
// loop.
BENCHMARK(Server)->Name("server")->Arg(27)->Arg(AllHoles)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace pw::server
