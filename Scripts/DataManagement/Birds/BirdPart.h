#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Localization/LocalizedString.h"
#include "Scripts/DataManagement/AssetReference.h"
#include "Scripts/Rules/BirdParts.h"

namespace pw {

class BirdPartPalette;
struct BirdPartSet;

/// How far the player has come with a part.
enum class PoolStatus { Undiscovered, Discovered, Collected };

/// One cosmetic of a bird. Parts belong to their set, and the catalogue hands the same objects to everyone.
class BirdPart {
public:
    using PartRarity = rules::PartRarity;
    using PartType = rules::PartType;

    static constexpr const char* RarityKey = "rarity";
    static constexpr const char* PartSetIdKey = "set_id";
    static constexpr const char* BodyPartKey = "body";
    static constexpr const char* WingsPartKey = "wings";
    static constexpr const char* PalettePartKey = "palette";
    static constexpr const char* TrailPartKey = "trail";
    static constexpr const char* CupSoundPartKey = "cup_sound";
    static constexpr const char* SkeletonSkinKey = "skeleton_skin_id";
    static constexpr const char* TrailAssetGUID = "trail_asset_guid";
    static constexpr const char* CupSoundAssetGUID = "cup_sound_asset_guid";

    virtual ~BirdPart() = default;

    std::string PartSetId;
    PartRarity Rarity = PartRarity::Common;

    virtual PartType Type() const = 0;
    /// "canary-a/wings".
    std::string PartId() const { return rules::PartId(PartSetId, Type()); }
    /// Throws if the catalogue has no such set.
    const BirdPartSet& PartSet() const;
    pw::PoolStatus PoolStatus() const;
    int XpValue() const { return rules::XpValue(Rarity); }

    /// True from the first time that the part is read as collected until a menu clears it; kept between runs.
    bool IsNewlyCollected() const;
    void SetIsNewlyCollected(bool isNew) const;

    virtual std::string ToString() const;
    friend bool operator==(const BirdPart& left, const BirdPart& right) { return left.Equals(right); }

protected:
    BirdPart() = default;
    BirdPart(std::string partSetId, PartRarity rarity) : PartSetId(std::move(partSetId)), Rarity(rarity) {}

    /// `other` is another object, of the same kind and with the same part id.
    virtual bool LooksLike(const BirdPart& /*other*/) const { return true; }
    /// Of the set named, or of this part's own if none is. Throws for an unknown set.
    const BirdPartPalette* PaletteOf(const std::optional<std::string>& paletteSetId) const;

private:
    bool Equals(const BirdPart& other) const;
};

class BirdPartBody final : public BirdPart {
public:
    BirdPartBody() = default;
    BirdPartBody(std::string partSetId, PartRarity rarity, std::string bodySkinName,
                 std::optional<std::string> paletteSetId = {});

    std::string BodySkinName;
    /// Another set whose palette colours this part.
    std::optional<std::string> PaletteSetId;

    static const JsonSchema<BirdPartBody>& Schema();
    PartType Type() const override { return PartType::Body; }
    const BirdPartPalette* Palette() const { return PaletteOf(PaletteSetId); }
    std::string ToString() const override;

private:
    bool LooksLike(const BirdPart& other) const override;
};

class BirdPartWings final : public BirdPart {
public:
    BirdPartWings() = default;
    BirdPartWings(std::string partSetId, PartRarity rarity, std::string wingsSkinName,
                  std::optional<std::string> paletteSetId = {});

    std::string WingSkinName;
    /// Another set whose palette colours this part.
    std::optional<std::string> PaletteSetId;

    static const JsonSchema<BirdPartWings>& Schema();
    PartType Type() const override { return PartType::Wings; }
    const BirdPartPalette* Palette() const { return PaletteOf(PaletteSetId); }
    std::string ToString() const override;

private:
    bool LooksLike(const BirdPart& other) const override;
};

class BirdPartPalette final : public BirdPart {
public:
    /// For where a palette or its tints are missing.
    static inline const std::vector<int> DefaultTints{0, 1, 2, 3};

    BirdPartPalette() = default;
    BirdPartPalette(std::string partSetId, PartRarity rarity, std::vector<int> tintsArray);

    /// For each tint slot of the skeleton, an index into the bird tints.
    std::vector<int> TintsArray;

    static const JsonSchema<BirdPartPalette>& Schema();
    PartType Type() const override { return PartType::Palette; }
    std::string ToString() const override;

private:
    bool LooksLike(const BirdPart& other) const override;
};

class BirdPartTrail final : public BirdPart {
public:
    BirdPartTrail() = default;
    BirdPartTrail(std::string partSetId, PartRarity rarity, std::optional<std::string> assetGuid = {});

    /// The name of the trail's template; none for a bird that leaves no trail.
    std::optional<std::string> AssetGUID;

    static const JsonSchema<BirdPartTrail>& Schema();
    PartType Type() const override { return PartType::Trail; }
    AssetReferenceSkimmoTrail AssetReference() const { return {AssetGUID.value_or("")}; }
};

class BirdPartCupSound final : public BirdPart {
public:
    BirdPartCupSound() = default;
    BirdPartCupSound(std::string partSetId, PartRarity rarity, std::optional<std::string> assetGuid = {},
                     std::optional<std::string> paletteSetId = {});

    /// The name of the cup sound's template.
    std::optional<std::string> AssetGUID;
    /// Another set whose palette colours this part's preview.
    std::optional<std::string> PaletteSetId;

    static const JsonSchema<BirdPartCupSound>& Schema();
    PartType Type() const override { return PartType::CupSound; }
    AssetReferenceSkimmoCupSound AssetReference() const { return {AssetGUID.value_or("")}; }
    const BirdPartPalette* Palette() const { return PaletteOf(PaletteSetId); }
};

/// Birds name a shader set, but no set holds a shader, and it is none of the part types.
class BirdPartShader final : public BirdPart {
public:
    BirdPartShader(std::string partSetId, PartRarity rarity) : BirdPart(std::move(partSetId), rarity) {}

    /// Throws `ArgumentOutOfRangeException`.
    PartType Type() const override;
};

/// Puts a rarity or a part type into a localized text, which chooses its wording by the number.
template <class Enumeration>
struct PartVariable {
    Enumeration Value{};

    int GetSourceValue() const { return static_cast<int>(Value); }
    operator LocalizedArgument() const { return GetSourceValue(); }
};

using PartRarityVariable = PartVariable<BirdPart::PartRarity>;
using PartTypeVariable = PartVariable<BirdPart::PartType>;

template <>
struct JsonConverter<BirdPart::PartRarity> {
    static Json Write(BirdPart::PartRarity rarity);
    static void Read(const Json& json, BirdPart::PartRarity& rarity);
};

template <>
struct JsonConverter<BirdPart::PartType> {
    static Json Write(BirdPart::PartType type);
    static void Read(const Json& json, BirdPart::PartType& type);
};

} // namespace pw
