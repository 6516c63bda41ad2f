/*
 * Checks a bird and its parts as data: how a bird is written to bytes and read back, which fields
 * count when two are compared, how its set ids lead to parts in the catalogue, and how a part's
 * "new" mark comes and goes. The engine fixture is needed because the catalogue and the stored
 * marks are shared by the whole game, and one test restarts it.
 */
#include "Platform/Net/Wire.h"
#include "Scripts/DataManagement/Birds/Bird.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

using BirdRecord = EngineTest;
using enum BirdPart::PartRarity;

Bird ReadBird(ByteView bytes) {
    ByteReader reader(bytes);
    return reader.Read<Bird>();
}

TEST_F(BirdRecord, CrossesTheWireWithDefaultsForWhatIsAbsentAndNoShader) {
    ByteWriter writer;
    writer.Write(Bird{.Name = "Zoë", .Rarity = Epic, .WingsSetId = "owl", .ShaderSetId = "shiny"});
    Bytes bytes = writer.Take();
    // After four zero bytes come the name's length and its UTF-16 units, low byte first, with ë as
    // 0x00EB. The rarity follows at offset 4 + 4 + 6 = 14, where Epic is 2.
    const Bytes start{0, 0, 0, 0, 3, 0, 0, 0, 'Z', 0, 'o', 0, 0xEB, 0, 2, 0, 0, 0};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), bytes.begin()));
    EXPECT_EQ(ReadBird(bytes).ToString(),
              R"({"id":"","name":"Zoë","rarity":"epic","body":"canary-a","wings":"owl","palette":"canary-a",)"
              R"("trail":"canary-a","cup_sound":"canary-a","shader":null})");

    // One byte short is enough to refuse the whole bird.
    EXPECT_THROW(ReadBird(std::span(bytes).first(bytes.size() - 1)), WireError);
    bytes[14] = 4;
    EXPECT_THROW(ReadBird(bytes), WireError) << "There is no such rarity.";
}

TEST_F(BirdRecord, IsTheSameBirdUnderAnotherNameButNotWithAnotherPart) {
    Bird bird = Bird::DefaultBird;
    bird.Name = "Other";
    bird.Rarity = Legendary;
    EXPECT_TRUE(bird == Bird::DefaultBird);
    bird.CupSoundSetId = "owl";
    EXPECT_FALSE(bird == Bird::DefaultBird);
    // An empty id is not the same as no id.
    EXPECT_FALSE(Bird{.Id = ""} == Bird());
}

TEST_F(BirdRecord, FindsItsPartsInTheCatalogue) {
    // Before a catalogue is loaded parts are worth nothing, and a random bird falls back on the
    // default set.
    EXPECT_EQ(Bird::DefaultBird.XpValue(), 0);
    EXPECT_EQ(Bird::CreateRandom().BodySetId, "canary-a");

    BirdPartCatalog::Sets sets;
    sets["canary-a"] = BirdPartSet::Presets::Canary();
    sets["owl"] = FromJson<BirdPartSet>(ParseJson(R"({"set_id": "owl",
        "body": {"set_id": "owl", "rarity": "legendary", "skeleton_skin_id": "owl", "palette": "canary-a"},
        "wings": {"set_id": "owl", "rarity": "rare", "skeleton_skin_id": "wing-owl", "palette": ""},
        "palette": {"set_id": "owl", "tints": [4, 5]},
        "trail": {"set_id": "owl", "trail_asset_guid": "Trails/Stars"}})"));
    BirdPartCatalog::ProcessCatalog(sets);

    // The palette is in no set and the owl set has no cup sound, so neither adds XP. That leaves
    // 100 for the legendary body, 30 for the rare wings and 10 for the trail, which names no
    // rarity.
    const Bird owl{.BodySetId = "owl",
                   .WingsSetId = "owl",
                   .PaletteSetId = "unknown",
                   .TrailSetId = "owl",
                   .CupSoundSetId = "owl"};
    EXPECT_EQ(Bird::DefaultBird.XpValue(), 50);
    EXPECT_EQ(owl.XpValue(), 100 + 30 + 10);
    EXPECT_EQ(owl.GetBody()->Palette()->PartId(), "canary-a/palette");
    // An empty palette name stands for the palette of the part's own set, while the body above
    // names another set's.
    EXPECT_EQ(owl.GetWings()->Palette()->TintsArray, std::vector({4, 5}));
    EXPECT_EQ(owl.GetTrail()->AssetReference().Source.Name(), "Trails/Stars");
    EXPECT_THROW(BirdPartBody("unknown", Common, "skin").Palette(), MissingReferenceException);
}

TEST_F(BirdRecord, APartIsNewFromWhenItIsCollectedUntilAMenuHasShownIt) {
    const BirdPartBody part("owl", Rare, "owl");
    const auto setStatus = [&](PoolStatus status) { BirdPartCatalog::ProcessPool({{part.PartId(), status}}); };

    // Being discovered is not enough; the mark comes with the change to Collected.
    setStatus(PoolStatus::Discovered);
    EXPECT_FALSE(part.IsNewlyCollected());
    setStatus(PoolStatus::Collected);
    EXPECT_TRUE(part.IsNewlyCollected());
    part.SetIsNewlyCollected(false);
    // The cleared mark must outlast a restart, or the part would be shown as new again.
    RestartEngine();
    EXPECT_FALSE(part.IsNewlyCollected());
}

} // namespace
} // namespace pw
