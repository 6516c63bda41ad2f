#pragma once

#include "Scripts/Rules/DataFile.h"

#include <array>
#include <string>
#include <string_view>

namespace pw::rules {

/// Of parts, birds and eggs alike.
enum class PartRarity { Common, Rare, Epic, Legendary };
enum class PartType { Body, Wings, Palette, Trail, CupSound };

inline constexpr std::array PartRarities{PartRarity::Common, PartRarity::Rare, PartRarity::Epic, PartRarity::Legendary};
inline constexpr std::array PartTypes{PartType::Body, PartType::Wings, PartType::Palette, PartType::Trail,
                                      PartType::CupSound};

/// The bird that every player starts with. Its id is the empty text, on the server too.
inline constexpr std::string_view StarterBirdName = "Fritters";
inline constexpr std::string_view StarterSetId = "canary-a";
inline constexpr int StartingAviarySlots = 10;

/// "common", "rare", "epic" or "legendary".
std::string_view JsonName(PartRarity rarity);
/// "body", "wings", "palette", "trail" or "cup_sound".
std::string_view JsonName(PartType type);

/// Reads a name in any case, or a number. Throws `std::invalid_argument` for anything else.
PartRarity ReadRarity(const Json& value);

/// "canary-a/wings".
std::string PartId(std::string_view setId, PartType type);

/// The experience that one part adds when its bird is released; 0 for a value that is no rarity.
int XpValue(PartRarity rarity);

} // namespace pw::rules
