/*
 * Checks the plain data that host and guest exchange, without a running game: tick records, bird
 * details and flap inputs. Values are written to bytes and read back, broken bytes must raise
 * WireError, and pairs of records are compared for whether they call for a replay. The queue test
 * at the end settles the order of inputs when one is put off.
 */
#include "Platform/Net/Wire.h"
#include "Scripts/DataManagement/Birds/SkimmoBirdDetails.h"
#include "Scripts/Gameplay/Simulation/Bird/FlapInputQueue.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoGameTickRecord.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

using enum FlapInput::State;
using enum TickRecordComparisonResult;

template <class T>
Bytes Encode(const T& value) {
    ByteWriter writer;
    writer.Write(value);
    return writer.Take();
}

template <class T>
T Decode(ByteView bytes) {
    return ByteReader(bytes).Read<T>();
}

// Bird 1 belongs to client 7 and bird 2 to client 8, which has a reposition waiting. The tests
// below count on these numbers and on the order of the two.
SkimmoGameTickRecord TwoBirds() {
    const auto position = SkimmoBirdPosition::Free({0, 2}, ControlDirection::RIGHT, {3, 4}, 5, 6, GameState::ON_TEE);
    const SkimmoBirdTickRecord own{7, 1, 10, 11, position, 3, BOTH_DOWN, GameState::ACTIVE, FlightState::DIVING};
    SkimmoBirdTickRecord other = own;
    other.ControllingClientId = 8;
    other.NetworkId = 2;
    other.RepositionQueue = {{40, position, GameState::ACTIVE, GameState::DEAD, 20}};
    return {30, {own, other}};
}

TEST(TickRecords, SurviveTheWireAtTheirFixedSizes) {
    const Bytes bytes = Encode(TwoBirds());
    // Tick and bird count take 8 bytes, each bird 96, and the one waiting reposition 60.
    EXPECT_EQ(bytes.size(), 8u + 96 + 96 + 60);
    const auto read = Decode<SkimmoGameTickRecord>(bytes);
    EXPECT_EQ(Encode(read), bytes);
    EXPECT_EQ(TwoBirds().IsEqualToRecord(read), RECORDS_MATCH);
    // Four 32-bit numbers, lowest byte first; -1 is four times 255.
    EXPECT_EQ(Encode(FlapInput{-1, 2, LEFT_DOWN, BOTH_DOWN}),
              (Bytes{255, 255, 255, 255, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0}));
}

TEST(TickRecords, AreRefusedWhenCutShortOrOutOfRange) {
    const Bytes bytes = Encode(TwoBirds());
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(Decode<SkimmoGameTickRecord>(ByteView(bytes).first(length)), WireError) << length;

    // The bird count, then the first bird's x, facing, buttons, flags, flight state and reposition count.
    for (const std::size_t offset : {4, 32, 68, 80, 84, 88, 100}) {
        // Read as a float both are NaN; read as a signed integer they are the highest value and
        // -1.
        for (const std::uint32_t nonsense : {0x7fffffffu, 0xffffffffu}) {
            Bytes broken = bytes;
            std::memcpy(&broken[offset], &nonsense, sizeof nonsense);
            EXPECT_THROW(Decode<SkimmoGameTickRecord>(broken), WireError) << offset;
        }
    }
}

TEST(TickRecords, DifferInWaysThatForceOrOnlyThreatenAReplay) {
    using Birds = std::vector<SkimmoBirdTickRecord>;
    // Each row changes the local record, which is then compared with the untouched one as client
    // 7, the owner of b[0]. An x that is off by 0.09 passes and one off by 0.1 does not. A flap
    // that the client's own bird has ahead of the server, 4 against 3, puts off the replay even if
    // positions differ too; a missing flap, or an extra one on the other bird, forces it.
    const std::pair<void (*)(Birds&), TickRecordComparisonResult> localChanges[] = {
        {[](Birds& b) { b[0].Position.WorldPosition.X = 0.09f; }, RECORDS_MATCH},
        {[](Birds& b) { b[0].Position.Velocity = {}; }, RECORDS_MATCH},
        {[](Birds& b) { b.emplace_back().NetworkId = 3; }, RECORDS_MATCH},
        {[](Birds& b) { b[0].Position.WorldPosition.X = 0.1f; }, RECORD_MISMATCH_SHOULD_RESIM},
        {[](Birds& b) { b[0].Position.StuckTerrainId = 1; }, RECORD_MISMATCH_SHOULD_RESIM},
        {[](Birds& b) { b[1].RepositionQueue[0].Tick = 41; }, RECORD_MISMATCH_SHOULD_RESIM},
        {[](Birds& b) { b[0].FlapCount = 2; }, RECORD_MISMATCH_SHOULD_RESIM},
        {[](Birds& b) { b[1].FlapCount = 4; }, RECORD_MISMATCH_SHOULD_RESIM},
        {[](Birds& b) { b[1].ControllingClientId = 9; }, RECORD_MISMATCH_SKIP_RESIM},
        {[](Birds& b) { b[0].FlapCount = 4, b[0].Position = {}, b[1].Position = {}; }, RECORD_MISMATCH_SKIP_RESIM},
    };
    for (const auto& row : localChanges) {
        SkimmoGameTickRecord local = TwoBirds();
        row.first(local.skimmoBirdTickRecords);
        // The distance of the row from the start of the table names the failing case.
        EXPECT_EQ(local.IsEqualToRecord(TwoBirds(), 7), row.second) << "row " << &row - localChanges;
    }
}

TEST(BirdDetails, HaveABoundedNameAndNeverAnEmptyBird) {
    // The text before the emoji has 15 letters. A name holds 16, the emoji needs more than the one
    // place left, and so it is dropped whole and not cut in half.
    const Json payload = ParseJson(R"({"bird_details":{"DisplayName":"fifteen letters🐦","TotalStars":12}})");
    const auto read = Decode<SkimmoBirdDetails>(Encode(SkimmoBirdDetails::FromPayload(payload)));
    EXPECT_EQ(read.DisplayName, "fifteen letters");
    EXPECT_EQ(read.TotalStars, 12);
    EXPECT_EQ(Decode<SkimmoBirdDetails>(Encode(SkimmoBirdDetails())).BirdCosmetics.Name, "Fritters");
}

TEST(FlapInputs, OneThatIsPostponedPushesThoseItOvertakesBehindIt) {
    FlapInputQueue queue;
    // Added out of order on purpose: the queue sorts by tick.
    queue.Add({103, 7, NONE_DOWN, RIGHT_DOWN});
    queue.Add({100, 5, NONE_DOWN, LEFT_DOWN});
    queue.Add({101, 6, LEFT_DOWN, NONE_DOWN});
    // Input 5 moves from 100 to 102 and so passes input 6 at 101, which goes to 103. Input 7 is at
    // 103 already, was not passed, and stays.
    queue.Postpone(5, 102);
    EXPECT_EQ(queue.ToString(),
              "[NONE_DOWN=>LEFT_DOWN (102:5)],[LEFT_DOWN=>NONE_DOWN (103:6)],[NONE_DOWN=>RIGHT_DOWN (103:7)]");
}

} // namespace
} // namespace pw
