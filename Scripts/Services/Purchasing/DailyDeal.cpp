/*
 * Reads a daily deal from the backend's JSON, complete with its bird, and formats it as text. The
 * converter reads the plain fields first and builds the bird from the rarity and content among
 * them, so that order must hold.
 */
#include "Scripts/Services/Purchasing/DailyDeal.h"

#include "Platform/Core/Log.h"
#include "Scripts/Infrastructure/Serialization/UnixMillisecondsConverter.h"

#include <fmt/chrono.h>

namespace pw {

namespace {

Bird PresetBird(BirdPart::PartRarity rarity, const Json& content) {
    static const Json::json_pointer presetPath("/bird/preset_parts");
    Bird bird;
    // Content without preset parts is no error: the bird then keeps this rarity and is otherwise
    // as constructed.
    bird.Rarity = rarity;
    try {
        if (content.contains(presetPath))
            ReadJson(content.at(presetPath), bird);
    } catch (const std::exception&) {
        Log::Error("Failed to deserialize bird from:\n{0}", DumpJson(content));
        // The bird may be half filled when reading throws, so it is replaced as a whole, its
        // rarity included.
        return Bird::DefaultBird;
    }
    return bird;
}

/// As the backend sends it.
struct ListedDeal : DailyDeal {
    static const JsonSchema<ListedDeal>& Schema() {
        static const JsonSchema<ListedDeal> schema{
            {"item_id", &DailyDeal::ItemID},
            {"purchased", &DailyDeal::Purchased},
            {"expire_at", &DailyDeal::EndDate, JsonVia<UnixMillisecondsConverter>()},
            {"rarity", &DailyDeal::Rarity},
            {"content", &DailyDeal::Content},
        };
        return schema;
    }
};

} // namespace

void JsonConverter<DailyDeal>::Read(const Json& json, DailyDeal& deal) {
    // ListedDeal brings its own schema, and adds no fields that the assignment to the base could
    // lose.
    deal = FromJson<ListedDeal>(json);
    deal.Bird = PresetBird(deal.Rarity, deal.Content);
}

std::string DailyDeal::ToString() const {
    // The end date is printed in UTC.
    return fmt::format("End Date: {0:%A, %d %B %Y %T}\nIs Expired: {1}\nItem ID: {2}\nRarity: {3}\nPurchased: {4}\n"
                       "Bird: {5}\nContent: {6}",
                       fmt::gmtime(EndDate), IsExpired(), ItemID, rules::JsonName(Rarity), Purchased, Bird.ToString(),
                       DumpJson(Content));
}

const JsonSchema<PiggyBank>& PiggyBank::Schema() {
    static const JsonSchema<PiggyBank> schema{{"bux", &PiggyBank::Bux}};
    return schema;
}

} // namespace pw
