/*
 * Feeds single nodes to the reader of the old level format and checks which loose spellings it
 * accepts, which defaults stay in place and what its errors say.
 */
#include "Scripts/LegacyCourses/LevelDataJson.h"

#include <gmock/gmock.h>

namespace pw::legacy {
namespace {

NodeJson ReadNode(const std::string& members) {
    // The members are put in without their outer braces; at(0) then takes the only node of the
    // level.
    return LevelDataJson::FromJson(R"({"nodes":[{)" + members + "}]}").Nodes.at(0);
}

TEST(LegacyCourses, ANodeReadsTheFormatsLooseValuesAndKeepsItsDefaults) {
    const NodeJson node = ReadNode(R"("size":"{3}{,4}", "caveNode":"TRUE", "collisionsEnabled":"0", "showContours":null,
        "padding-top":"12", "color":4278190335, "texture":"a.png", "Texture":"b", "glow":{"Glow 2":{"color":255}})");
    // Stray braces and commas around the numbers are skipped, so "{3}{,4}" gives 3 and 4.
    EXPECT_EQ(node.Size, Vec2(3, 4));
    EXPECT_TRUE(node.CaveNode && !node.CollisionsEnabled && node.DepthShaderEnabled);
    EXPECT_FALSE(node.ShowContours);
    EXPECT_EQ(node.PaddingTop, 12);
    // 4278190335 is 0xFF0000FF, with red in the top byte and alpha in the lowest. By the same
    // order the glow's 255 is opaque black.
    EXPECT_EQ(node.Color(), Color(1, 0, 0));
    // Member names are case-sensitive: "texture" and "Texture" fill two different fields.
    EXPECT_EQ(node.TextureFile + node.Texture, "a.pngb");
    EXPECT_EQ(node.Glow.value().Glow2.value().Color, Color::Black());
    EXPECT_EQ(node.Scale, Vec2(1, 1));
    EXPECT_EQ(node.WaterColor(), Color::Rgb(0x3BA0FF));
}

TEST(LegacyCourses, ABadValueEndsTheReadAndIsNamed) {
    // Each pair holds a node's members and a part of the message they must cause.
    const std::pair<const char*, const char*> cases[] = {
        {R"("position":"{1,2,3}")", "exactly 2 elements"},
        {R"("position":"{1,x}")", "position"},
        {R"("caveNode":"yes")", "Cannot unmarshal as type bool: yes"},
        {R"("padding-top":12.5)", "Cannot parse '12.5' as type long"},
    };
    for (const auto& entry : cases)
        EXPECT_THAT([&] { ReadNode(entry.first); },
                    testing::ThrowsMessage<JsonException>(testing::HasSubstr(entry.second)));
}

} // namespace
} // namespace pw::legacy
