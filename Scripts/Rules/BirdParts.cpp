/*
 * Converts part rarities and types to and from their JSON names, and derives part ids and
 * experience from them.
 */
#include "Scripts/Rules/BirdParts.h"

#include <fmt/format.h>

#include <algorithm>

namespace pw::rules {

std::string_view JsonName(PartRarity rarity) {
    // Indexed by the enumerator's value, so the names must keep the enum's order: Epic is 2 and
    // gives "epic". A value beyond the list makes at() throw std::out_of_range.
    static constexpr std::array names{"common", "rare", "epic", "legendary"};
    return names.at(static_cast<size_t>(rarity));
}

std::string_view JsonName(PartType type) {
    static constexpr std::array names{"body", "wings", "palette", "trail", "cup_sound"};
    return names.at(static_cast<size_t>(type));
}

PartRarity ReadRarity(const Json& value) {
    std::string name = value.is_string() ? value.get<std::string>() : "";
    std::ranges::transform(name, name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    for (const PartRarity rarity : PartRarities) {
        // A value that is not text left the name empty, so only the number can match: 2 reads as
        // Epic, but the text "2" is refused.
        if (name == JsonName(rarity) || value == static_cast<int>(rarity))
            return rarity;
    }
    throw std::invalid_argument(value.dump() + " is not a rarity");
}

std::string PartId(std::string_view setId, PartType type) {
    return fmt::format("{}/{}", setId, JsonName(type));
}

int XpValue(PartRarity rarity) {
    switch (rarity) {
    case PartRarity::Common: return 10;
    case PartRarity::Rare: return 30;
    case PartRarity::Epic: return 50;
    case PartRarity::Legendary: return 100;
    }
    return 0;
}

} // namespace pw::rules
