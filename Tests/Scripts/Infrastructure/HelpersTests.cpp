/*
 * Small helpers for JSON, random picks, time spans, curves and colours are checked with plain
 * values, mostly at their edges: empty lists, missing keys, dates before the epoch and malformed
 * text. Each test stands alone. Those on the Helpers fixture use the test engine, for instance to
 * count log lines, while the serialization tests need only the Round record and its schema.
 */
#include "Scripts/Infrastructure/Extensions/CollectionExtensions.h"
#include "Scripts/Infrastructure/Extensions/ColorUtils.h"
#include "Scripts/Infrastructure/Extensions/TarvoHelpers.h"
#include "Scripts/Infrastructure/Extensions/TimeSpanExtensions.h"
#include "Scripts/Infrastructure/Extensions/VectorExtensions.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Infrastructure/Serialization/UnixMillisecondsConverter.h"
#include "Tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using namespace std::chrono;
using Helpers = EngineTest;

// Holes starts at 1 in the struct but has 9 as its default in the schema, so a test can tell which
// of the two was used.
struct Round {
    int Holes = 1;
    std::optional<DateTime> Began;

    static const JsonSchema<Round>& Schema() {
        static const JsonSchema<Round> schema{{"holes", &Round::Holes, 9},
                                              {"began", &Round::Began, JsonVia<UnixMillisecondsConverter>()}};
        return schema;
    }
};

TEST(Serialization, TheEfficientProfileLeavesOutDefaultsAndPutsThemBack) {
    using namespace SkimmoSerialization;
    // The efficient form leaves out a value equal to the schema's default, 9, and a date that is
    // not set.
    EXPECT_EQ(SerializeEfficientJSON(Round{9}), "{}");
    EXPECT_EQ(SerializeAllJSON(Round{9}), R"({"holes":9})");
    // A missing key gives the schema's default, whereas a null leaves the struct's own 1 in place.
    EXPECT_EQ(DeserializeJSON<Round>(R"({"unknown":1})").Holes, 9);
    EXPECT_EQ(DeserializeJSON<Round>(R"({"holes":null})").Holes, 1);
    // Writing cuts 999.9 milliseconds down to 999 and turns a date before the epoch into 0.
    // Reading is stricter and refuses a negative number.
    EXPECT_EQ(SerializeEfficientJSON(Round{9, DateTime(999'900us)}), R"({"began":999})");
    EXPECT_EQ(SerializeEfficientJSON(Round{9, DateTime(-5s)}), R"({"began":0})");
}

TEST(Serialization, DatesAreReadFromNumbersAndDigitsOnly) {
    const auto read = [](const char* text) {
        DateTime date;
        UnixMillisecondsConverter::Read(ParseJson(text), date);
        return date;
    };
    // A string is accepted if it holds digits only, and a fraction is cut off, so 2.5 gives 2. The
    // third number does not fit into 32 bits.
    EXPECT_EQ(read(R"("250")"), DateTime(250ms));
    EXPECT_EQ(read("2.5"), DateTime(2ms));
    EXPECT_EQ(read("1798286805123"), DateTime(1'798'286'805'123ms));

    const std::pair<const char*, const char*> refusals[] = {{"-1", "before Unix epoch"},
                                                            {R"("12a")", "invalid value"},
                                                            {"1e300", "invalid value"},
                                                            {"true", "got boolean"},
                                                            {"null", "null value"}};
    for (const auto& refusal : refusals)
        EXPECT_THAT([&] { read(refusal.first); },
                    testing::ThrowsMessage<JsonException>(testing::HasSubstr(refusal.second)));
}

TEST_F(Helpers, RandomPicksReachEveryOutcomeAndSurviveEmptyLists) {
    // The fixed seed makes each run the same. Three elements have 3! = 6 orders, and 200 shuffles
    // have to meet them all.
    Random::Seed(1);
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        CollectionExtensions::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);

    std::vector list{5};
    // Taking removes the 5, so the next pick finds an empty list, which gives the default 0 and a
    // log line instead of throwing.
    EXPECT_EQ(CollectionExtensions::TakeRandom(list), 5);
    EXPECT_EQ(CollectionExtensions::GetRandom(list), 0);
    EXPECT_EQ(TakeLog("Returning default value for int."), 1);
}

TEST_F(Helpers, APropertyIsCreatedOnlyWhenAsked) {
    Json object = {{"name", "Robin"}};
    // Without the flag the fallback 5 is returned but not stored. With it 6 is stored, so the
    // later fallback of 7 is not used.
    EXPECT_EQ(TarvoHelpers::GetProperty(object, "bux", 5, false), 5);
    EXPECT_EQ(TarvoHelpers::GetProperty(object, "bux", 6, true), 6);
    EXPECT_EQ(TarvoHelpers::GetProperty(object, "bux", 7), 6);
    EXPECT_EQ(TarvoHelpers::GetProperty(Json(), "bux", 8), 8);
    EXPECT_THROW(TarvoHelpers::GetProperty(object, "name", 0), JsonException);
}

TEST_F(Helpers, TheHighestUnitOfASpan) {
    // Only the largest unit that fits is counted, and the rest is dropped: 45 days are 1 month, 29
    // days are 4 weeks, and 3 h 20 min are 3 hours.
    const std::pair<milliseconds, int> cases[] = {{days(45), 1},   {days(29), 4}, {days(6), 6},
                                                  {3h + 20min, 3}, {59s, 59},     {250ms, 250}};
    for (const auto& [span, count] : cases)
        EXPECT_EQ(TimeSpanExtensions::GetHighestUnit(span), count);
    // The second argument is the length of a month in days, so 28 days make one month here and not
    // four weeks.
    EXPECT_EQ(TimeSpanExtensions::GetHighestUnit(days(28), 28), 1);
}

TEST_F(Helpers, AHermiteStepUsesTheTangentFromBeforeItIsBlended) {
    Vec2 tangent(0, 4);
    // Halfway the ends weigh 0.5 each and the tangents 0.125 and -0.125, scaled by the last
    // argument, 2. So y is (0.125 * 4 + 0.125 * 8) * 2 = 3. Only then is the tangent blended
    // halfway from 4 to -8, which is -2; blended first, it would have made y 1.5.
    EXPECT_EQ(VectorUtil::Hermite(0.5f, {0, 0}, {2, 0}, tangent, {0, -8}, 2), Vec2(1, 3));
    EXPECT_EQ(tangent, Vec2(0, -2));
}

TEST_F(Helpers, ColoursAreParsedAndAdjusted) {
    // Eight digits end with the alpha, where hexadecimal 80 is 128 of 255. Six digits give an
    // opaque colour, and a leading # is refused.
    EXPECT_EQ(ColorUtils::HexToColor("FF000080"), Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(ColorUtils::HexToColor("00ff00"), Color(0, 1, 0));
    for (const char* bad : {"", "#00FF00", "00FG00"})
        EXPECT_THROW(ColorUtils::HexToColor(bad), ArgumentException);
    // The change is added and the sum clamped, so a value of 0 + 2 stops at 1, and the result is
    // opaque even though the colour was clear. Taking all the saturation from red leaves its full
    // value, which is white.
    EXPECT_EQ(ColorUtils::AdjustV(Color::Clear(), 2), Color::White());
    EXPECT_EQ(ColorUtils::AdjustS(Color(1, 0, 0), -1), Color::White());
}

} // namespace
} // namespace pw
