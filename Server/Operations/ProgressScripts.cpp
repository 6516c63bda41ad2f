/*
 * Takes in what a game reports about its progress, tutorials and statistics, and pays Bux for
 * watching a video. Reports are merged into what the player already has, and the reply carries the
 * outcome. The video reward is held back by a time kept on the account.
 */
#include "Server/Common/UnixTime.h"
#include "Server/Game/Progress.h"
#include "Server/Game/Statistics.h"
#include "Server/Operations/Operations.h"

namespace pw::server {
namespace {

Json ReportSinglePlayerProgress(Call& call) {
    const Arguments details = call.Args.Object("single_player_details");
    return {{"new_rewards", Progress::Load(call.Player).MergeAndPay(call.Player, call.Game, details)}};
}

Json ReportTutorialProgress(Call& call) {
    return {{"completed", AddCompletedTutorials(call.Player, call.Args.Texts("tutorials"))}};
}

// The totals arrive as JSON text inside the request, each value a number written as text.
Json ReportPlayerStatistics(Call& call) {
    Statistics statistics = Statistics::Load(call.Player);
    statistics.Merge(call.Player, call.Args.EmbeddedObject("statistics"));
    return {{"statistics", statistics.Write()}};
}

Json GetPlayerStatistics(Call& call) {
    return {{"statistics", Statistics::Load(call.Player).Write()}};
}

Json WatchAdForBux(Call& call) {
    const std::int64_t now = UnixSeconds();
    // With a cooldown of 600 seconds, a video paid at 1000 sets the next time to 1600. A call at
    // 1599 is refused, and one at 1600 is paid.
    if (now < call.Player.NextVideoAt)
        throw Refusal("the next video is not ready yet");
    call.Player.AddBux(call.Game.VideoBux);
    // Counted from now and not from the previous time, so a long absence does not save up several
    // videos.
    call.Player.NextVideoAt = now + call.Game.VideoCooldownSeconds;
    return {{"bux_added", call.Game.VideoBux},
            {"bux", call.Player.Bux},
            {"next_watch_time", static_cast<double>(call.Player.NextVideoAt)}};
}

} // namespace

void AddProgressScripts(Routes& routes) {
    routes.AddScript("client/ReportSinglePlayerProgress", ReportSinglePlayerProgress);
    routes.AddScript("client/ReportTutorialProgress", ReportTutorialProgress);
    routes.AddScript("client/WatchAdForBux", WatchAdForBux);
    routes.AddScript("client/ReportPlayerStatistics", ReportPlayerStatistics);
    routes.AddScript("client/GetPlayerStatistics", GetPlayerStatistics);
}

} // namespace pw::server
