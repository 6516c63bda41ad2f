/*
 * Assembles part sets, maps them to JSON and compares them. Parts() is the common path: it filters
 * out the missing parts, so renaming and comparison can dereference whatever it returns.
 */
#include "Scripts/DataManagement/Birds/BirdPartSet.h"

namespace pw {

const BirdPartSet& BirdPartSet::Presets::Canary() {
    static const BirdPartSet canary = [] {
        constexpr auto Common = BirdPart::PartRarity::Common;
        BirdPartSet set(std::string(rules::StarterSetId), BirdPartPalette::DefaultTints, Common);
        // The constructor leaves the trail and cup sound null. This trail gets no asset, which
        // means a bird without a trail.
        set.Trail = std::make_shared<BirdPartTrail>(set.SetId, Common);
        set.CupSound = std::make_shared<BirdPartCupSound>(set.SetId, Common);
        return set;
    }();
    return canary;
}

// For the id "canary-a" the body skin is "canary-a" and the wing skin "wing-canary-a".
BirdPartSet::BirdPartSet(const std::string& setId, std::vector<int> tints, BirdPart::PartRarity rarity)
    : SetId(setId),
      Body(std::make_shared<BirdPartBody>(setId, rarity, setId)),
      Wings(std::make_shared<BirdPartWings>(setId, rarity, "wing-" + setId)),
      Palette(std::make_shared<BirdPartPalette>(setId, rarity, std::move(tints))) {}

const JsonSchema<BirdPartSet>& BirdPartSet::Schema() {
    static const JsonSchema<BirdPartSet> schema{
        {BirdPart::PartSetIdKey, &BirdPartSet::SetId}, {BirdPart::BodyPartKey, &BirdPartSet::Body},
        {BirdPart::WingsPartKey, &BirdPartSet::Wings}, {BirdPart::PalettePartKey, &BirdPartSet::Palette},
        {BirdPart::TrailPartKey, &BirdPartSet::Trail}, {BirdPart::CupSoundPartKey, &BirdPartSet::CupSound},
    };
    return schema;
}

std::vector<BirdPart*> BirdPartSet::Parts() const {
    std::vector<BirdPart*> parts{Body.get(), Wings.get(), Palette.get(), Trail.get(), CupSound.get()};
    std::erase(parts, nullptr);
    return parts;
}

// Copies of a set share their part objects, so this also changes the parts seen through those
// copies.
void BirdPartSet::UpdatePartSetIdOnParts() {
    for (BirdPart* part : Parts())
        part->PartSetId = SetId;
}

bool BirdPartSet::operator==(const BirdPartSet& other) const {
    // Compares the parts by value; comparing the pointers would make separately loaded sets
    // unequal. A differing number of parts is unequal too.
    const auto areEqual = [](const BirdPart* left, const BirdPart* right) { return *left == *right; };
    return SetId == other.SetId && std::ranges::equal(Parts(), other.Parts(), areEqual);
}

} // namespace pw
