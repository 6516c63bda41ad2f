/*
 * Fills a tile from one part: its name, its kind, and then either a skin or an emblem as the
 * picture. Setup sets the visibility of both pictures on each call, so a tile can be set up again
 * for another part.
 */
#include "Scripts/UI/LevelUp/DiscoveredPartTile.h"

#include "Scripts/DataManagement/Birds/BirdPartSet.h"

namespace pw {

PW_QML_TYPE(DiscoveredPartTile)

namespace {

const char* EmblemOf(BirdPart::PartType type) {
    using enum BirdPart::PartType;
    switch (type) {
    case Wings: return "Art/UI/Parts/Wings.svg";
    case Palette: return "Art/UI/Parts/Palette.svg";
    case Trail: return "Art/UI/Parts/Trail.svg";
    case CupSound: return "Art/UI/Parts/CupSound.svg";
    default: return "";
    }
}

} // namespace

void DiscoveredPartTile::Setup(const BirdPart& part) {
    // The server's catalogue can be newer than our words.
    if (const LocalizedString name("Birdies", part.PartSetId); name.Exists())
        _nameText->SetLocalized(name);
    else
        _nameText->SetText("???");
    _typeText->SetLocalized(LocalizedString("LEVEL_UP_PART_TYPE").With(PartTypeVariable{part.Type()}));

    // The cast gives null for a part that is no body, and that one result decides which picture
    // shows.
    const auto* body = dynamic_cast<const BirdPartBody*>(&part);
    if (body)
        _skin->SetBirdCosmetics(body, nullptr, body->Palette());
    _skin->Object().SetActive(body != nullptr);
    _emblem->SetActive(body == nullptr);
    _emblem->SetSprite(EmblemOf(part.Type()));
}

} // namespace pw

#include "moc_DiscoveredPartTile.cpp"
