/*
 * Gives each kind of bird part its JSON keys, its text and its test of likeness, on top of a base
 * that handles set id and rarity. Set, pool status and palette are looked up in the catalogue on
 * each call, while the newly collected marker lives in the player preferences. The converters at
 * the end turn rarities and part types into JSON names and back, and report an unknown name as a
 * JsonException.
 */
#include "Scripts/DataManagement/Birds/BirdPart.h"

#include "Platform/Core/KeyValueStore.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"

#include <fmt/ranges.h>

namespace pw {

namespace {

// The marker belongs to the part id, not to the object, so two objects with the same part id share
// it.
std::string NewMarkerKey(const BirdPart& part) {
    return part.PartId() + "_isNew";
}

// Pads the skin text to 30 columns and never cuts it: "Skin: robin" has 11 characters and gets 19
// spaces.
std::string WithSkin(const std::string& partText, const std::string& skinName) {
    return fmt::format("{0} {1:<30}", partText, "Skin: " + skinName);
}

/// The keys that every kind starts with, followed by its own.
template <class Part>
JsonSchema<Part> PartSchema(const JsonSchema<Part>& own) {
    JsonSchema<Part> schema{{BirdPart::PartSetIdKey, &Part::PartSetId}, {BirdPart::RarityKey, &Part::Rarity}};
    schema.insert(schema.end(), own.begin(), own.end());
    return schema;
}

} // namespace

const BirdPartSet& BirdPart::PartSet() const {
    return BirdPartCatalog::GetPartSet(PartSetId);
}

PoolStatus BirdPart::PoolStatus() const {
    return BirdPartCatalog::GetPoolStatus(PartId());
}

// Asking can write. The first query for a collected part without a marker stores it as new. Once
// SetIsNewlyCollected(false) has run, the key exists, so later queries do not mark the part again.
// A part that is not collected and has no marker reads as not new, and nothing is stored.
bool BirdPart::IsNewlyCollected() const {
    const std::string key = NewMarkerKey(*this);
    if (PoolStatus() == pw::PoolStatus::Collected && !PlayerPrefs().HasKey(key))
        SetIsNewlyCollected(true);
    return PlayerPrefs().GetString(key, "False") == "True";
}

void BirdPart::SetIsNewlyCollected(bool isNew) const {
    PlayerPrefs().SetString(NewMarkerKey(*this), isNew ? "True" : "False");
    PlayerPrefs().Save();
}

// The rarity's JSON name gets a capital first letter, so it must not be empty. Both columns are
// padded to fixed widths, so that lines of several parts align.
std::string BirdPart::ToString() const {
    std::string rarity(rules::JsonName(Rarity));
    rarity.front() = static_cast<char>(std::toupper(rarity.front()));
    return fmt::format("{0:<22} {1:<15}", PartId(), rarity);
}

// An absent or empty id means that the part uses the palette of its own set.
const BirdPartPalette* BirdPart::PaletteOf(const std::optional<std::string>& paletteSetId) const {
    const bool borrowsPalette = paletteSetId && !paletteSetId->empty();
    return BirdPartCatalog::GetPart<BirdPartPalette>(borrowsPalette ? *paletteSetId : PartSetId);
}

// The type check must come before LooksLike, whose overrides cast the other part without checking.
// The identity test is needed as well: a palette with tints fails LooksLike even against itself.
// Rarity takes no part.
bool BirdPart::Equals(const BirdPart& other) const {
    return this == &other || (typeid(*this) == typeid(other) && PartSetId == other.PartSetId && LooksLike(other));
}

BirdPartBody::BirdPartBody(std::string partSetId, PartRarity rarity, std::string bodySkinName,
                           std::optional<std::string> paletteSetId)
    : BirdPart(std::move(partSetId), rarity),
      BodySkinName(std::move(bodySkinName)),
      PaletteSetId(std::move(paletteSetId)) {}

const JsonSchema<BirdPartBody>& BirdPartBody::Schema() {
    static const auto schema = PartSchema<BirdPartBody>(
        {{SkeletonSkinKey, &BirdPartBody::BodySkinName}, {PalettePartKey, &BirdPartBody::PaletteSetId}});
    return schema;
}

std::string BirdPartBody::ToString() const {
    return WithSkin(BirdPart::ToString(), BodySkinName);
}

// The borrowed palette is not compared, so two bodies of one set with the same skin are equal even
// if their palettes differ. The cast relies on Equals having matched the types.
bool BirdPartBody::LooksLike(const BirdPart& other) const {
    return BodySkinName == static_cast<const BirdPartBody&>(other).BodySkinName;
}

BirdPartWings::BirdPartWings(std::string partSetId, PartRarity rarity, std::string wingsSkinName,
                             std::optional<std::string> paletteSetId)
    : BirdPart(std::move(partSetId), rarity),
      WingSkinName(std::move(wingsSkinName)),
      PaletteSetId(std::move(paletteSetId)) {}

const JsonSchema<BirdPartWings>& BirdPartWings::Schema() {
    static const auto schema = PartSchema<BirdPartWings>(
        {{SkeletonSkinKey, &BirdPartWings::WingSkinName}, {PalettePartKey, &BirdPartWings::PaletteSetId}});
    return schema;
}

std::string BirdPartWings::ToString() const {
    return WithSkin(BirdPart::ToString(), WingSkinName);
}

// As for bodies, only the skin name decides, and the palette id is left out.
bool BirdPartWings::LooksLike(const BirdPart& other) const {
    return WingSkinName == static_cast<const BirdPartWings&>(other).WingSkinName;
}

BirdPartPalette::BirdPartPalette(std::string partSetId, PartRarity rarity, std::vector<int> tintsArray)
    : BirdPart(std::move(partSetId), rarity), TintsArray(std::move(tintsArray)) {}

const JsonSchema<BirdPartPalette>& BirdPartPalette::Schema() {
    static const auto schema = PartSchema<BirdPartPalette>({{"tints", &BirdPartPalette::TintsArray}});
    return schema;
}

std::string BirdPartPalette::ToString() const {
    return fmt::format("{0} Tints: {1}", BirdPart::ToString(), fmt::join(TintsArray, ", "));
}

// Tints count by identity, not by value, and two objects never share theirs.
bool BirdPartPalette::LooksLike(const BirdPart& other) const {
    // Two separate palettes that both hold the tints 1 and 2 are therefore unlike, while two
    // without tints are alike.
    return TintsArray.empty() && static_cast<const BirdPartPalette&>(other).TintsArray.empty();
}

BirdPartTrail::BirdPartTrail(std::string partSetId, PartRarity rarity, std::optional<std::string> assetGuid)
    : BirdPart(std::move(partSetId), rarity), AssetGUID(std::move(assetGuid)) {}

const JsonSchema<BirdPartTrail>& BirdPartTrail::Schema() {
    static const auto schema = PartSchema<BirdPartTrail>({{TrailAssetGUID, &BirdPartTrail::AssetGUID}});
    return schema;
}

BirdPartCupSound::BirdPartCupSound(std::string partSetId, PartRarity rarity, std::optional<std::string> assetGuid,
                                   std::optional<std::string> paletteSetId)
    : BirdPart(std::move(partSetId), rarity), AssetGUID(std::move(assetGuid)), PaletteSetId(std::move(paletteSetId)) {}

const JsonSchema<BirdPartCupSound>& BirdPartCupSound::Schema() {
    static const auto schema = PartSchema<BirdPartCupSound>(
        {{CupSoundAssetGUID, &BirdPartCupSound::AssetGUID}, {PalettePartKey, &BirdPartCupSound::PaletteSetId}});
    return schema;
}

// Bird::GetAllParts can include a shader, so code that walks that list must not ask every part for
// its type.
BirdPart::PartType BirdPartShader::Type() const {
    throw ArgumentOutOfRangeException("A shader has no part type.");
}

Json JsonConverter<BirdPart::PartRarity>::Write(BirdPart::PartRarity rarity) {
    return rules::JsonName(rarity);
}

void JsonConverter<BirdPart::PartRarity>::Read(const Json& json, BirdPart::PartRarity& rarity) {
    try {
        rarity = rules::ReadRarity(json);
    } catch (const std::invalid_argument& error) {
        // Translated so that a bad rarity surfaces as the same exception type as other malformed
        // JSON. The caller's value is left unchanged.
        throw JsonException(error.what());
    }
}

Json JsonConverter<BirdPart::PartType>::Write(BirdPart::PartType type) {
    return rules::JsonName(type);
}

void JsonConverter<BirdPart::PartType>::Read(const Json& json, BirdPart::PartType& type) {
    // Each known type is written out and compared with the input, so reading accepts exactly what
    // Write produces. Other spellings, and values that are not text, match nothing and end in the
    // exception.
    const auto found = std::ranges::find(rules::PartTypes, json, &Write);
    if (found == rules::PartTypes.end())
        throw JsonException(DumpJson(json) + " is no part type.");
    type = *found;
}

} // namespace pw
