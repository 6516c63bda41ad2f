#pragma once

#include "Scripts/Rules/BirdParts.h"

namespace pw::server {

using rules::Json;

struct Bird {
    std::string Id;
    std::string Name;
    rules::PartRarity Rarity = rules::PartRarity::Common;
    /// The set that each part comes from, in the order of `rules::PartTypes`.
    std::array<std::string, rules::PartTypes.size()> SetIds;

    static Bird Starter();
    static Bird Read(const Json& json);
    Json Write() const;

    std::string& SetId(rules::PartType type) { return SetIds[static_cast<size_t>(type)]; }
    const std::string& SetId(rules::PartType type) const { return SetIds[static_cast<size_t>(type)]; }
    std::vector<std::string> PartIds() const;
};

} // namespace pw::server
