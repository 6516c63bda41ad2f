/*
 * Changes a player's name, reads a few attributes, deletes the account, and fetches one of three
 * documents by its type. The handlers work on the player that comes with the call, and UpdateName
 * sets the field without saving the account itself.
 */
#include "Scripts/Rules/PlayerName.h"
#include "Server/Game/Aviary.h"
#include "Server/Game/Offers.h"
#include "Server/Game/PartsPool.h"
#include "Server/Operations/Operations.h"

#include <fmt/format.h>

namespace pw::server {
namespace {

Json UpdateName(Call& call) {
    const std::string name = call.Args.Text("playerName");
    // Only Valid gets past the switch. The name is judged but not altered, so it is stored and
    // echoed just as it was sent.
    switch (rules::CheckPlayerName(name)) {
    case rules::NameVerdict::Valid: break;
    case rules::NameVerdict::Refused: throw ApiError(400, ReasonCode::InvalidName, "That name is not allowed.");
    case rules::NameVerdict::WrongLength:
        throw ApiError(400, ReasonCode::InvalidName,
                       fmt::format("A name has from {} to {} characters.", rules::MinPlayerNameLength,
                                   rules::MaxPlayerNameLength));
    }
    call.Player.Name = name;
    return {{"playerName", name}};
}

Json ReadAttributes(Call& call) {
    const auto offer = Aviary::Load(call.Player).ReRoll;
    // Without an offer this is a JSON null, so the field is still present in the reply.
    const Json reRollBirdId = offer ? Json(offer->BirdId) : Json();
    return {{"attributes", {{"hasPurchasedPremium", call.Player.HasPremium}, {"rerollBirdId", reRollBirdId}}}};
}

Json DeletePlayer(Call& call) {
    call.Player.Delete();
    return Json::object();
}

Json ReadSingleton(Call& call) {
    const std::string type = call.Args.Text("entityType");
    if (type == "aviary")
        return {{"entityType", type}, {"data", Aviary::Load(call.Player).Write()}};
    // These are the player's offers, loaded by the same call as in client/RefreshDeal.
    if (type == "private")
        return {{"entityType", type}, {"data", Offers::LoadFresh(call.Player, call.Game).Write()}};
    if (type == "parts_pool")
        return {{"entityType", type}, {"data", PartsPool::Load(call.Player).Write()}};
    // An unknown type is no error: the reply is an empty object, without even an entityType.
    return Json::object();
}

} // namespace

void AddPlayerOperations(Routes& routes) {
    routes.AddOperation("player/updateName", UpdateName);
    routes.AddOperation("player/attributes", ReadAttributes);
    routes.AddOperation("player/delete", DeletePlayer);
    routes.AddOperation("entity/singleton", ReadSingleton);
}

} // namespace pw::server
