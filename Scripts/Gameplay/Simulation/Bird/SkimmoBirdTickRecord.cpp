/*
 * Compares a bird's record of one tick with the server's to decide on a resimulation, and carries
 * records over the wire. The comparison separates simulated state, where a difference can call for
 * a replay, from the ids of the bird and its player, where it does not. The list of repositions
 * makes a record's length vary, so its count goes ahead of it.
 */
#include "Scripts/Gameplay/Simulation/Bird/SkimmoBirdTickRecord.h"

#include "Platform/Net/Wire.h"

namespace pw {

namespace {

// Ties references without copying, so the record must outlive the result. A field left out here
// cannot cause a resimulation. Position compares with its own tolerance, also inside the queue.
auto SimulatedState(const SkimmoBirdTickRecord& record) {
    return std::tie(record.MostRecentFlapTick, record.GlidePhysicsStartTick, record.Position, record.FlapCount,
                    record.ProcessedInputState, record.GameStateFlags, record.CurrentFlightState,
                    record.FacingDirection, record.StickyImmuneFrameCount, record.RepositionQueue);
}

} // namespace

TickRecordComparisonResult SkimmoBirdTickRecord::IsEqualToRecord(const SkimmoBirdTickRecord& server,
                                                                 std::optional<ClientId> localPlayer) const {
    using enum TickRecordComparisonResult;
    // The local player's bird may be ahead: with 5 flaps here and 4 on the server, the server has
    // not counted the last one. This must precede the state comparison, which includes FlapCount
    // and would ask for a resimulation. Without a local player it does not apply.
    if (FlapCount > server.FlapCount && ControllingClientId == localPlayer)
        return RECORD_MISMATCH_SKIP_RESIM;
    if (SimulatedState(*this) != SimulatedState(server))
        return RECORD_MISMATCH_SHOULD_RESIM;
    // The simulated state agrees by now, so a different id or controlling player is reported
    // without a replay.
    const bool isSameBird = ControllingClientId == server.ControllingClientId && NetworkId == server.NetworkId;
    return isSameBird ? RECORDS_MATCH : RECORD_MISMATCH_SKIP_RESIM;
}

// Leaves out the flap and glide ticks, the processed input, the sticky count and the repositions,
// so two records that mismatch can print alike.
std::string SkimmoBirdTickRecord::ToString() const {
    return fmt::format(
        "networkId:{0}, flapCount:{1}, p={2}, stuck:{3}, gamestate: {4}, flightState: {5}, direction: {6}", NetworkId,
        FlapCount, Position.ToString(), Position.StuckTerrainId, pw::ToString(GameStateFlags),
        pw::ToString(CurrentFlightState), pw::ToString(FacingDirection));
}

void SkimmoBirdTickRecord::Write(ByteWriter& writer) const {
    writer.WriteFixed(ControllingClientId);
    writer.WriteFixed(NetworkId);
    writer.WriteFixed(MostRecentFlapTick);
    writer.WriteFixed(GlidePhysicsStartTick);
    writer.Write(Position);
    writer.WriteFixed(FlapCount);
    writer.Write(ProcessedInputState);
    writer.Write(GameStateFlags);
    writer.Write(CurrentFlightState);
    writer.Write(FacingDirection);
    writer.WriteFixed(StickyImmuneFrameCount);
    writer.WriteFixed(static_cast<int>(RepositionQueue.size()));
    for (const RepositionInfo& reposition : RepositionQueue)
        writer.Write(reposition);
}

SkimmoBirdTickRecord SkimmoBirdTickRecord::Read(ByteReader& reader) {
    // The initializers are evaluated in this order, which has to stay that of Write.
    SkimmoBirdTickRecord record{.ControllingClientId = reader.ReadFixed<ClientId>(),
                                .NetworkId = reader.ReadFixed<ObjectId>(),
                                .MostRecentFlapTick = reader.ReadFixed<int>(),
                                .GlidePhysicsStartTick = reader.ReadFixed<int>(),
                                .Position = reader.Read<SkimmoBirdPosition>(),
                                .FlapCount = reader.ReadFixed<int>(),
                                .ProcessedInputState = reader.Read<FlapInput::State>(),
                                .GameStateFlags = reader.Read<GameState>(),
                                .CurrentFlightState = reader.Read<FlightState>(),
                                .FacingDirection = reader.Read<ControlDirection>(),
                                .StickyImmuneFrameCount = reader.ReadFixed<int>()};
    // The count is read with the size of one entry: three repositions take 180 bytes. The resized
    // queue is then filled in the order it was written, which the comparison relies on.
    record.RepositionQueue.resize(reader.ReadCount(RepositionInfo::WireSize));
    for (RepositionInfo& reposition : record.RepositionQueue)
        reposition = reader.Read<RepositionInfo>();
    return record;
}

} // namespace pw
