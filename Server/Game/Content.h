#pragma once

#include "Scripts/Rules/BirdParts.h"
#include "Scripts/Rules/CourseCatalog.h"
#include "Scripts/Rules/ExperienceLevels.h"
#include "Scripts/Rules/Standings.h"
#include "Server/Game/StoreCatalog.h"

#include <optional>

namespace pw::server {

using rules::Json;

/// Relative weights, in the order of `rules::PartRarities`.
using RarityOdds = std::array<double, rules::PartRarities.size()>;

struct ItemDefinition {
    std::string Id;
    /// None for an item that is not for sale.
    std::optional<int> BuxPrice;
    /// As the catalogue gives it to the game.
    Json Listing;
};

struct EggRecipe {
    /// What the egg looks like.
    rules::PartRarity Rarity;
    RarityOdds BirdOdds;
};

struct PartDefinition {
    std::string Id;
    std::string SetId;
    rules::PartType Type;
    rules::PartRarity Rarity;
};

/// "HatchOdds.json"; docs/server.md explains the numbers.
struct HatchOdds {
    std::map<std::string, EggRecipe> Eggs;
    /// By the bird's rarity.
    std::array<RarityOdds, rules::PartRarities.size()> PartOdds;
    double DiscoveredPartWeight = 1;
    double MatchingSetWeight = 1;
};

/// The game's data files, read once at start-up and shared by all threads.
struct Content {
    /// Throws if a file cannot be read, or names something that the others lack.
    explicit Content(const std::filesystem::path& assetsFolder);

    /// Null when there is none.
    const ItemDefinition* FindItem(std::string_view id) const;
    const PartDefinition* FindPart(std::string_view id) const;

    rules::CourseCatalog Courses;
    rules::CountedHoles CountedHoles;
    rules::SkimmoRewardsMap Rewards;
    rules::ExperienceLevels Levels;
    std::vector<ItemDefinition> Items;
    std::vector<PartDefinition> Parts;
    HatchOdds Hatching;
    std::vector<std::string> BirdNames;
    /// Texts that any signed-in game may read, by name.
    std::map<std::string, std::string> Properties;
    /// The game's tunables, as texts by key.
    std::map<std::string, std::string> RemoteConfig;
    StoreCatalog Store;
    int VideoBux = 0;
    int VideoCooldownSeconds = 0;
};

} // namespace pw::server
