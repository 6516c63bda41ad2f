/*
 * Resolves a bird's set ids to catalogue parts, and carries the bird through JSON and the network
 * form. The ids listed in SetIdMembers drive the starter bird, equality and both wire directions,
 * so a change to that list reaches all of them. The shader id stays outside the list: JSON and
 * equality include it, the wire form does not.
 */
#include "Scripts/DataManagement/Birds/Bird.h"

#include "Platform/Net/Wire.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/Infrastructure/Extensions/CollectionExtensions.h"

namespace pw {

namespace {

using Text = std::optional<std::string> Bird::*;

// In wire order, with the rarity between the two.
constexpr Text IdentityMembers[] = {&Bird::Id, &Bird::Name};
// The wire form carries no field names. Reordering or inserting here changes it, and both ends
// must agree on the order.
constexpr Text SetIdMembers[] = {&Bird::BodySetId, &Bird::WingsSetId, &Bird::PaletteSetId, &Bird::TrailSetId,
                                 &Bird::CupSoundSetId};

// Must set every member that Write sends, because Write dereferences these values as its
// fallbacks. That is why the id is empty rather than absent.
Bird StarterBird() {
    Bird bird{.Id = "", .Name = std::string(rules::StarterBirdName)};
    for (const Text member : SetIdMembers)
        bird.*member = rules::StarterSetId;
    return bird;
}

// Falls back to the starter set when the catalogue offers no part of this kind or the part has no
// set id.
template <class Part>
std::string RandomSetId() {
    const Part* part = CollectionExtensions::GetRandom(BirdPartCatalog::PartsOfKind<Part>());
    return part && !part->PartSetId.empty() ? part->PartSetId : std::string(rules::StarterSetId);
}

} // namespace

const Bird Bird::DefaultBird = StarterBird();

// The numbers for id and name are drawn separately and padded to six digits, so 42 gives
// "random-000042". The rarity is not derived from the parts and stays Common.
Bird Bird::CreateRandom() {
    return {
        .Id = fmt::format("random-{0:06}", Random::Range(0, 100000)),
        .Name = fmt::format("{0}{1:06}", rules::StarterBirdName, Random::Range(0, 100000)),
        .BodySetId = RandomSetId<BirdPartBody>(),
        .WingsSetId = RandomSetId<BirdPartWings>(),
        .PaletteSetId = RandomSetId<BirdPartPalette>(),
        .TrailSetId = RandomSetId<BirdPartTrail>(),
        .CupSoundSetId = RandomSetId<BirdPartCupSound>(),
        .ShaderSetId = std::string(rules::StarterSetId),
    };
}

const JsonSchema<Bird>& Bird::Schema() {
    static const JsonSchema<Bird> schema{
        {"id", &Bird::Id},
        {"name", &Bird::Name},
        {BirdPart::RarityKey, &Bird::Rarity},
        {BirdPart::BodyPartKey, &Bird::BodySetId},
        {BirdPart::WingsPartKey, &Bird::WingsSetId},
        {BirdPart::PalettePartKey, &Bird::PaletteSetId},
        {BirdPart::TrailPartKey, &Bird::TrailSetId},
        {BirdPart::CupSoundPartKey, &Bird::CupSoundSetId},
        {"shader", &Bird::ShaderSetId},
    };
    return schema;
}

const BirdPartBody* Bird::GetBody() const {
    return BirdPartCatalog::TryGetPart<BirdPartBody>(BodySetId);
}

const BirdPartWings* Bird::GetWings() const {
    return BirdPartCatalog::TryGetPart<BirdPartWings>(WingsSetId);
}

const BirdPartPalette* Bird::GetPalette() const {
    return BirdPartCatalog::TryGetPart<BirdPartPalette>(PaletteSetId);
}

const BirdPartTrail* Bird::GetTrail() const {
    return BirdPartCatalog::TryGetPart<BirdPartTrail>(TrailSetId);
}

const BirdPartCupSound* Bird::GetCupSound() const {
    return BirdPartCatalog::TryGetPart<BirdPartCupSound>(CupSoundSetId);
}

const BirdPartShader* Bird::GetShader() const {
    return BirdPartCatalog::TryGetPart<BirdPartShader>(ShaderSetId);
}

std::vector<const BirdPart*> Bird::GetAllParts() const {
    std::vector<const BirdPart*> parts{GetBody(), GetWings(), GetPalette(), GetTrail(), GetCupSound(), GetShader()};
    // Unresolved parts are removed, so a position in the result does not tell the kind of part.
    std::erase(parts, nullptr);
    return parts;
}

int Bird::XpValue() const {
    int total = 0;
    for (const BirdPart* part : GetAllParts())
        total += part->XpValue();
    return total;
}

std::string Bird::ToString() const {
    return DumpJson(ToJson(*this, {.WritesNulls = true}));
}

// An absent id differs from an empty one. A bird that has a shader does not equal its copy read
// from the network, which has none.
bool Bird::operator==(const Bird& other) const {
    return Id == other.Id && ShaderSetId == other.ShaderSetId &&
           std::ranges::all_of(SetIdMembers, [&](Text member) { return this->*member == other.*member; });
}

void Bird::Write(ByteWriter& writer) const {
    // An absent member cannot be told from the default once sent: a bird without a trail id
    // arrives with the starter trail id.
    const auto write = [&](Text member) { writer.Write((this->*member).value_or(*(DefaultBird.*member))); };
    std::ranges::for_each(IdentityMembers, write);
    writer.Write(Rarity);
    std::ranges::for_each(SetIdMembers, write);
}

// Must read in exactly the order that Write uses: identity, rarity, set ids. The shader id remains
// absent.
Bird Bird::Read(ByteReader& reader) {
    Bird bird;
    const auto read = [&](Text member) { bird.*member = reader.Read<std::string>(); };
    std::ranges::for_each(IdentityMembers, read);
    bird.Rarity = reader.ReadEnum(BirdPart::PartRarity::Legendary);
    std::ranges::for_each(SetIdMembers, read);
    return bird;
}

} // namespace pw
