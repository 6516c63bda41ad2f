#pragma once

#include "Scripts/DataManagement/Birds/BirdPart.h"

namespace pw {

class ByteReader;
class ByteWriter;

/// A bird as a player owns it: for each kind of part, the id of the set that it comes from.
struct Bird {
    std::optional<std::string> Id;
    std::optional<std::string> Name;
    BirdPart::PartRarity Rarity = BirdPart::PartRarity::Common;
    std::optional<std::string> BodySetId;
    std::optional<std::string> WingsSetId;
    std::optional<std::string> PaletteSetId;
    std::optional<std::string> TrailSetId;
    std::optional<std::string> CupSoundSetId;
    std::optional<std::string> ShaderSetId;

    /// The starter bird.
    static const Bird DefaultBird;
    /// Of parts from the catalogue.
    static Bird CreateRandom();

    static const JsonSchema<Bird>& Schema();

    /// Each is none when its set id is absent or unknown.
    const BirdPartBody* GetBody() const;
    const BirdPartWings* GetWings() const;
    const BirdPartPalette* GetPalette() const;
    const BirdPartTrail* GetTrail() const;
    const BirdPartCupSound* GetCupSound() const;
    const BirdPartShader* GetShader() const;
    /// Those that resolve, in the order above.
    std::vector<const BirdPart*> GetAllParts() const;

    int XpValue() const;
    /// The bird's JSON, absent members included.
    std::string ToString() const;

    /// The name and the rarity take no part.
    bool operator==(const Bird& other) const;

    /// The network form. An absent member is sent as the default bird's, and the shader is not sent.
    void Write(ByteWriter& writer) const;
    static Bird Read(ByteReader& reader);
};

} // namespace pw
