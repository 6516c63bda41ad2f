#pragma once

#include "Server/Game/Account.h"
#include "Server/Game/Content.h"

namespace pw::server {

/// Pays the rewards, and those of the levels that they reach. Returns all of them, as a reply's "new_rewards".
Json PayRewards(Account& player, const Content& content, std::vector<rules::SkimmoReward> rewards);

} // namespace pw::server
