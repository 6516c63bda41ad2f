/*
 * Loads the data files into one Content and checks them against each other, so that a bad entry
 * stops the start-up instead of a later request. The order of loading matters: items and parts
 * come first, because the rewards and hatch odds are checked against them. Lookups afterwards are
 * linear searches that return pointers into Items and Parts.
 */
#include "Server/Game/Content.h"

#include <fmt/format.h>

#include <set>

namespace pw::server {
namespace {

namespace fs = std::filesystem;
using rules::ReadDataFile;

// The caller builds the problem text even when the condition holds, which is affordable while
// loading but not in a busy path.
void Require(bool holds, const std::string& problem) {
    if (!holds)
        throw std::runtime_error(problem);
}

std::vector<ItemDefinition> ReadItems(const Json& json) {
    std::vector<ItemDefinition> items;
    for (const Json& listing : json.at("items")) {
        ItemDefinition& item = items.emplace_back(ItemDefinition{.Id = listing.at("defId")});
        item.Listing = listing;
        // An item whose "buyPrice" has no "Bux" keeps an empty price, which means that it is not
        // for sale.
        if (const Json& prices = listing.at("buyPrice"); prices.contains("Bux"))
            item.BuxPrice = prices.at("Bux").get<int>();
        // The 1 lets an item without a price pass, while a listed price of 0 or less fails.
        Require(item.BuxPrice.value_or(1) > 0, fmt::format("the price of '{}' must be above 0", item.Id));
        // Each unit is stored as a row of its own with a quantity of 1, so a stackable item could
        // not be represented.
        Require(!listing.at("stackable"), fmt::format("'{}' is stackable, but the server keeps no stacks", item.Id));
    }
    return items;
}

void LoadPartSets(const fs::path& folder, Content& content) {
    Json sets = Json::object();
    // A directory is iterated in no particular order. Going through a std::set sorts the paths, so
    // Parts has the same order on each start with the same files.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        ReadDataFile(file, [&](const Json& set) {
            const std::string setId = set.at("set_id");
            // The id inside the file counts, not the file's name. A second set with the same id
            // would overwrite the first one in the catalogue while the parts of both stayed in
            // Parts.
            Require(!sets.contains(setId), fmt::format("another set has the id '{}'", setId));
            sets[setId] = set;
            for (const rules::PartType type : rules::PartTypes) {
                // A set may lack a part, or have null for it; that part then gets no definition
                // and cannot be drawn.
                if (const Json part = set.value(std::string(JsonName(type)), Json()); !part.is_null())
                    content.Parts.push_back({PartId(setId, type), setId, type, rules::ReadRarity(part.at("rarity"))});
            }
        });
    }
    content.Properties["BirdPartsCatalog"] = Json{{"sets", sets}}.dump();

    // Each pair of type and rarity needs at least one part, since AddPart in the hatchery draws
    // from exactly one such pair and does not check for an empty list.
    for (const rules::PartType type : rules::PartTypes) {
        for (const rules::PartRarity rarity : rules::PartRarities) {
            const auto fits = [&](const PartDefinition& part) { return part.Type == type && part.Rarity == rarity; };
            Require(std::ranges::any_of(content.Parts, fits),
                    fmt::format("{}: no {} {} to hatch", folder.string(), JsonName(rarity), JsonName(type)));
        }
    }
}

RarityOdds ReadOdds(const Json& json) {
    // A rarity that the JSON does not name keeps the weight 0, so it is never drawn.
    RarityOdds odds{};
    for (const auto& [rarity, weight] : json.items())
        odds[static_cast<size_t>(rules::ReadRarity(rarity))] = weight;
    // Weights need not add up to 1: 3 and 1 mean 75% and 25%. At least one must be above 0, or
    // there would be nothing to draw.
    Require(std::ranges::min(odds) >= 0 && std::ranges::max(odds) > 0, json.dump() + " are not odds");
    return odds;
}

HatchOdds ReadHatchOdds(const Json& json) {
    HatchOdds odds{.DiscoveredPartWeight = json.at("discovered_part_weight"),
                   .MatchingSetWeight = json.at("matching_set_weight")};
    Require(odds.DiscoveredPartWeight > 0 && odds.MatchingSetWeight > 0, "weights must be above 0");
    for (const auto& [id, egg] : json.at("eggs").items())
        odds.Eggs[id] = {rules::ReadRarity(egg.at("rarity")), ReadOdds(egg.at("bird_odds"))};
    // Goes by the rarities rather than by the JSON's keys, so a missing row throws instead of
    // leaving odds of zero.
    for (const rules::PartRarity rarity : rules::PartRarities)
        odds.PartOdds[static_cast<size_t>(rarity)] = ReadOdds(json.at("part_odds").at(JsonName(rarity)));
    return odds;
}

void CheckReward(const rules::SkimmoReward& reward, const Content& content) {
    // A reward of nothing is allowed, but an item that is listed must come in a quantity of at
    // least 1.
    Require(reward.XP >= 0 && reward.Bux >= 0, "a reward cannot take anything away");
    for (const auto& item : reward.Items) {
        Require(content.FindItem(item.DefinitionId), fmt::format("there is no item '{}'", item.DefinitionId));
        Require(item.Quantity > 0, fmt::format("a quantity of '{}' is 0", item.DefinitionId));
    }
    for (const std::string& partId : reward.DiscoveredPartIds)
        Require(content.FindPart(partId), fmt::format("there is no part '{}'", partId));
}

void CheckRewards(const Content& content) {
    using enum rules::SkimmoStarRankType;
    for (const rules::SkimmoRewards* table : {&content.Rewards.HoleRewards, &content.Rewards.CourseRewards}) {
        for (const auto rank : {Bronze, Silver, Gold, Super})
            CheckReward(table->GetRewardForStarRank(rank), content);
        CheckReward(table->GhostHoleReward, content);
    }
    for (const auto& [level, reward] : content.Rewards.XpLevelRewards)
        CheckReward(reward, content);
}

} // namespace

Content::Content(const fs::path& assetsFolder) : Courses(rules::LoadCourseCatalog(assetsFolder / "Courses")) {
    const fs::path data = assetsFolder / "Data";
    CountedHoles = ReadDataFile(data / "SinglePlayerCoursesAndHoles.json", rules::ReadCountedHoles);
    Items = ReadDataFile(data / "BaseItemCatalog.json", ReadItems);
    // Fills both Parts and the catalogue text in Properties. It must run before the rewards are
    // read, since CheckReward looks parts up.
    LoadPartSets(data / "BirdPartSets", *this);
    ReadDataFile(data / "XPLevelsMetaData.json",
                 [&](const Json& json) { Levels = rules::ExperienceLevels::Read(json.at("xp_levels")); });
    ReadDataFile(data / "ProgressRewards.json", [&](const Json& json) {
        Rewards = rules::SkimmoRewardsMap::Read(json);
        CheckRewards(*this);
    });
    ReadDataFile(data / "HatchOdds.json", [&](const Json& json) {
        Hatching = ReadHatchOdds(json);
        for (const ItemDefinition& item : Items) {
            // An item in the "Eggs" category without a recipe could be given to a player but not
            // hatched, so it is refused here.
            Require(item.Listing.at("category") != "Eggs" || Hatching.Eggs.contains(item.Id),
                    fmt::format("the egg '{}' has no odds", item.Id));
        }
    });
    ReadDataFile(data / "BirdNames.json", [&](const Json& json) {
        json.at("names").get_to(BirdNames);
        Require(!BirdNames.empty(), "there are no names");
    });
    ReadDataFile(data / "RemoteConfig.json", [&](const Json& json) {
        Require(json.is_object(), "it is not an object");
        // Strings are kept without their JSON quotes, and other values as JSON text: "abc" becomes
        // abc, 5 becomes 5 and true becomes true.
        for (const auto& [key, value] : json.items())
            RemoteConfig[key] = value.is_string() ? value.get<std::string>() : value.dump();
    });
    // The store gets this Content while it is still being built: Items, Parts and Hatching are
    // filled by now, but the video values below are not.
    ReadDataFile(data / "Store.json", [&](const Json& json) { Store = StoreCatalog::Read(json, *this); });
    ReadDataFile(data / "Economy.json", [&](const Json& json) {
        VideoBux = json.at("video_bux");
        VideoCooldownSeconds = json.at("video_cooldown_seconds");
    });
}

// The pointer stays valid for as long as Items is left unchanged.
const ItemDefinition* Content::FindItem(std::string_view id) const {
    const auto item = std::ranges::find(Items, id, &ItemDefinition::Id);
    return item == Items.end() ? nullptr : &*item;
}

const PartDefinition* Content::FindPart(std::string_view id) const {
    const auto part = std::ranges::find(Parts, id, &PartDefinition::Id);
    return part == Parts.end() ? nullptr : &*part;
}

} // namespace pw::server
