#include "Server/Api/AtMostOnce.h"

namespace pw::server {

namespace {

/// One is enough, as the game sends its calls one at a time.
constexpr auto LastCallEntity = "last_call";

} // namespace

Routes::PlayerHandler AtMostOnce(Routes::PlayerHandler handler) {
    return [handler = std::move(handler)](Call& call) -> Json {
        const std::string id = call.Args.TextOr("requestId", "");
        if (id.empty())
            return handler(call);
        if (const Json last = call.Player.ReadEntity(LastCallEntity); last.is_object() && last.at("id") == id)
            return last.at("reply");

        Json reply = handler(call);
        call.Player.WriteEntity(LastCallEntity, {{"id", id}, {"reply", reply}});
        return reply;
    };
}

} // namespace pw::server
