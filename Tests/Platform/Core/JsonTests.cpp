/*
 * Turns a record into JSON text and back through its schema, and checks key order, defaults and
 * the refusal of bad input. The schema ties each key to a member and may declare a default, which
 * only a profile that omits defaults uses.
 */
#include "Platform/Core/Json.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

struct Lobby {
    int MaxPlayers = 2;
    float Duration = 0;
    std::optional<std::string> Code;
    OrderedMap<int, std::vector<bool>> Rounds;

    static const JsonSchema<Lobby>& Schema() {
        // The declared default, 8, differs from the member's initial 2, so a result shows which of
        // them applied.
        static const JsonSchema<Lobby> schema{{"max_players", &Lobby::MaxPlayers, 8},
                                              {"duration", &Lobby::Duration},
                                              {"code", &Lobby::Code},
                                              {"rounds", &Lobby::Rounds}};
        return schema;
    }
};

TEST(JsonRecords, KeepKeyOrderAndTellNoneFromEmpty) {
    const std::string text = R"({"max_players":3,"duration":45.0,"code":"","rounds":{"9":[true],"1":[]}})";
    EXPECT_EQ(DumpJson(ToJson(FromJson<Lobby>(ParseJson(text)))), text);
    EXPECT_EQ(DumpJson(ToJson(Lobby{.Duration = 0.1f}, {.WritesNulls = true})),
              R"({"max_players":2,"duration":0.1,"code":null,"rounds":{}})");
}

TEST(JsonRecords, DeclaredDefaultsApplyOnlyToAbsentKeysAndOnlyWhenAskedFor) {
    const JsonProfile lean{.OmitsDefaults = true};
    // The 8 equals the declared default and is left out, while the empty rounds, which declare
    // none, are written.
    EXPECT_EQ(DumpJson(ToJson(Lobby{.MaxPlayers = 8}, lean)), R"({"rounds":{}})");
    EXPECT_EQ(FromJson<Lobby>(ParseJson("{}"), lean).MaxPlayers, 8);
    // A null counts as a present key: the declared 8 is not used and the member keeps its 2.
    EXPECT_EQ(FromJson<Lobby>(ParseJson(R"({"max_players":null})"), lean).MaxPlayers, 2);
    EXPECT_EQ(FromJson<Lobby>(ParseJson(R"({"other":1})")).MaxPlayers, 2);
}

TEST(JsonRecords, WhatDoesNotFitIsRefusedWithItsKey) {
    // The first number is 2 to the power of 32, which would become 0 if it were cut to 32 bits.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"max_players":4294967296})", "max_players"},
        {R"({"max_players":1.5})", "max_players"},
        {R"({"duration":"soon"})", "duration"},
        {R"({"rounds":{"first":[]}})", "rounds"},
        {"[]", "an object"},
        {"{", "parse error"},
        {std::string(100'000, '['), "too deeply"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { FromJson<Lobby>(ParseJson(entry.first)); },
                    testing::ThrowsMessage<JsonException>(testing::HasSubstr(entry.second)));
    }
}

} // namespace
} // namespace pw
