#pragma once

#include "Platform/Core/Json.h"

#include <string>
#include <vector>

/// The rewarded levels that the player has yet to be shown, oldest first. A level is paid as its hole ends but shown
/// only after the results board, so the list is kept beside the account, in the same store and so in the same write:
/// a game closed in between shows the level at its next start, and never one that the kept account was not paid.
namespace pw::PendingLevelUps {

struct Entry {
    int Level = 0;
    std::vector<std::string> DiscoveredParts;

    static const JsonSchema<Entry>& Schema();
};

constexpr const char* StoreKey = "pending_level_ups";

/// A list that cannot be read is logged and counts as empty.
std::vector<Entry> Read();
/// A level that waits already is not added again, so a level paid twice is shown once.
void Add(Entry entry);
/// The level has been shown.
void Remove(int level);
/// Another account's levels are not this one's to show.
void Forget();

} // namespace pw::PendingLevelUps
