/*
 * Converts birds to and from JSON, where each part type is a key of its own that holds the id of
 * the set its part comes from.
 */
#include "Server/Game/Bird.h"

namespace pw::server {

Bird Bird::Starter() {
    // The id stays empty and the rarity keeps its default, Common.
    Bird bird{.Name = std::string(rules::StarterBirdName)};
    bird.SetIds.fill(std::string(rules::StarterSetId));
    return bird;
}

Bird Bird::Read(const Json& json) {
    Bird bird{.Id = json.at("id"), .Name = json.at("name"), .Rarity = rules::ReadRarity(json.at("rarity"))};
    for (const rules::PartType type : rules::PartTypes)
        bird.SetId(type) = json.at(JsonName(type));
    return bird;
}

Json Bird::Write() const {
    Json json{{"id", Id}, {"name", Name}, {"rarity", JsonName(Rarity)}};
    for (const rules::PartType type : rules::PartTypes)
        json[JsonName(type)] = SetId(type);
    // Read does not look at this key, so it is lost on a round trip and written anew.
    json["shader"] = nullptr;
    return json;
}

std::vector<std::string> Bird::PartIds() const {
    std::vector<std::string> ids;
    for (const rules::PartType type : rules::PartTypes)
        ids.push_back(rules::PartId(SetId(type), type));
    return ids;
}

} // namespace pw::server
