/*
 * Answers questions about the game's content and the server's clock, each from `call.Game` or the
 * current time, without writing anything to the player.
 */
#include "Server/Common/UnixTime.h"
#include "Server/Operations/Operations.h"

namespace pw::server {
namespace {

Json ReadProperties(Call& call) {
    const std::vector<std::string> names = call.Args.Texts("propertyNames");
    Json properties = Json::object();
    // Walks the game's properties, not the requested names. A name that does not exist is
    // therefore left out without an error, and one requested twice appears once.
    for (const auto& [name, value] : call.Game.Properties) {
        if (std::ranges::count(names, name) > 0)
            properties[name] = {{"name", name}, {"value", value}};
    }
    return properties;
}

Json ReadXpLevels(Call& call) {
    Json rows = Json::array();
    for (const rules::ExperienceLevel& level : call.Game.Levels.Rows)
        rows.push_back(level.Write());
    return {{"xp_levels", std::move(rows)}};
}

Json ReadRemoteConfig(Call& call) {
    return {{"values", call.Game.RemoteConfig}};
}

Json ReadTime(Call&) {
    return {{"server_time", UnixMilliseconds()}};
}

} // namespace

void AddAppOperations(Routes& routes) {
    routes.AddOperation("app/properties", ReadProperties);
    routes.AddOperation("app/xpLevels", ReadXpLevels);
    routes.AddOperation("app/remoteConfig", ReadRemoteConfig);
    routes.AddOperation("app/time", ReadTime);
}

} // namespace pw::server
