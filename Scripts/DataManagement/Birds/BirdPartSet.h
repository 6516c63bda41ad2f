#pragma once

#include "Scripts/DataManagement/Birds/BirdPart.h"

#include <memory>

namespace pw {

/// The parts that were designed together, under one id. Any of them may be missing.
struct BirdPartSet {
    struct Presets {
        /// What the starter bird wears.
        static const BirdPartSet& Canary();
    };

    BirdPartSet() = default;
    /// A palette, and a body and wings whose skins are named after the set.
    BirdPartSet(const std::string& setId, std::vector<int> tints, BirdPart::PartRarity rarity);

    std::string SetId;
    std::shared_ptr<BirdPartBody> Body;
    std::shared_ptr<BirdPartWings> Wings;
    std::shared_ptr<BirdPartPalette> Palette;
    std::shared_ptr<BirdPartTrail> Trail;
    std::shared_ptr<BirdPartCupSound> CupSound;

    static const JsonSchema<BirdPartSet>& Schema();

    /// Those present, in the order above.
    std::vector<BirdPart*> Parts() const;

    /// None if the set has no part of that kind.
    template <class T>
    const T* GetPart() const {
        for (const BirdPart* part : Parts()) {
            if (const T* match = dynamic_cast<const T*>(part))
                return match;
        }
        return nullptr;
    }

    void UpdatePartSetIdOnParts();

    bool operator==(const BirdPartSet& other) const;
};

} // namespace pw
