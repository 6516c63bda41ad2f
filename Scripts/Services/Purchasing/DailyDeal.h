#pragma once

#include "Platform/Core/Clock.h"
#include "Scripts/DataManagement/Birds/Bird.h"

namespace pw {

/// An egg that is on offer for a day, with the bird that it will hatch.
struct DailyDeal {
    std::string ItemID;
    bool Purchased = false;
    DateTime EndDate;
    BirdPart::PartRarity Rarity = BirdPart::PartRarity::Common;
    Json Content;
    /// From the content's "bird"."preset_parts". The default bird if that cannot be read.
    pw::Bird Bird;

    bool IsExpired() const { return Time::UtcNow() > EndDate; }
    std::string ToString() const;
};

template <>
struct JsonConverter<DailyDeal> {
    static void Read(const Json& json, DailyDeal& deal);
};

struct PiggyBank {
    int Bux = 0;

    static const JsonSchema<PiggyBank>& Schema();
};

} // namespace pw
