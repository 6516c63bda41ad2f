/*
 * Keeps a player's parts as one stored entity that maps a part's id to "collected" or
 * "discovered". Callers load the pool, change it and save it, as changes stay in memory until
 * Save.
 */
#include "Server/Game/PartsPool.h"

namespace pw::server {
namespace {

constexpr auto EntityType = "parts_pool";

} // namespace

PartsPool PartsPool::Load(const Account& player) {
    PartsPool pool;
    const Json json = player.ReadEntity(EntityType);
    if (json.is_null())
        pool.Collect(Bird::Starter());
    // A null entity has no items, so the loop leaves the starter parts as they are.
    for (const auto& [partId, status] : json.items())
        pool._isCollected[partId] = status == "collected";
    return pool;
}

void PartsPool::Save(Account& player) const {
    player.WriteEntity(EntityType, Write());
}

void PartsPool::Discover(const std::string& partId) {
    // try_emplace leaves a known part alone, so a collected one stays collected.
    _isCollected.try_emplace(partId, false);
}

void PartsPool::Collect(const Bird& bird) {
    for (const std::string& partId : bird.PartIds())
        _isCollected[partId] = true;
}

bool PartsPool::IsOnlyDiscovered(const std::string& partId) const {
    const auto part = _isCollected.find(partId);
    return part != _isCollected.end() && !part->second;
}

Json PartsPool::Write() const {
    Json json = Json::object();
    for (const auto& [partId, isCollected] : _isCollected)
        json[partId] = isCollected ? "collected" : "discovered";
    return json;
}

} // namespace pw::server
