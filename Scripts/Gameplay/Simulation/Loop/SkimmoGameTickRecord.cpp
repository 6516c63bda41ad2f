/*
 * Looks up, compares, prints and serialises the state of all birds at one tick. A comparison pairs
 * birds by network id rather than by position, so the two records may list them in different
 * orders. Write and Read must agree on one layout: the tick, the number of birds, then the birds
 * in order.
 */
#include "Scripts/Gameplay/Simulation/Loop/SkimmoGameTickRecord.h"

#include "Platform/Core/Log.h"
#include "Platform/Net/Wire.h"

namespace pw {

// The pointer leads into this record's vector and dies with it, or when the vector is changed.
const SkimmoBirdTickRecord* SkimmoGameTickRecord::GetBirdTickRecordForBirdId(ObjectId birdNetworkId) const {
    const auto found = std::ranges::find(skimmoBirdTickRecords, birdNetworkId, &SkimmoBirdTickRecord::NetworkId);
    return found == skimmoBirdTickRecords.end() ? nullptr : &*found;
}

TickRecordComparisonResult SkimmoGameTickRecord::IsEqualToRecord(const SkimmoGameTickRecord& server,
                                                                 std::optional<ClientId> localPlayer) const {
    using enum TickRecordComparisonResult;
    // States of different ticks cannot be compared, so no bird is looked at.
    if (tick != server.tick)
        return RECORD_MISMATCH_SKIP_RESIM;
    // A differing count is logged but is no mismatch in itself, as players join and leave at
    // slightly different times on each peer.
    if (skimmoBirdTickRecords.size() != server.skimmoBirdTickRecords.size()) {
        Log::Warning("Bird count mismatched between compared states! If you are seeing this message persistently and "
                     "not just around the time that a player joins or leaves then something may be wrong with "
                     "multiplayer client management or the joining/leaving process. this:{0} other:{1}",
                     skimmoBirdTickRecords.size(), server.skimmoBirdTickRecords.size());
    }

    TickRecordComparisonResult result = RECORDS_MATCH;
    for (const SkimmoBirdTickRecord& bird : skimmoBirdTickRecords) {
        // Keeps the highest result of all pairs, which makes the order of the enum's values
        // matter. A bird that the server's record lacks is passed over.
        if (const SkimmoBirdTickRecord* serverBird = server.GetBirdTickRecordForBirdId(bird.NetworkId))
            result = std::max(result, bird.IsEqualToRecord(*serverBird, localPlayer));
    }
    return result;
}

std::string SkimmoGameTickRecord::ToString() const {
    std::string players;
    for (const SkimmoBirdTickRecord& bird : skimmoBirdTickRecords)
        players.append(players.empty() ? "" : " -//- ").append(bird.ToString());
    return fmt::format("Tick:{0} Players:{1}", tick, players);
}

void SkimmoGameTickRecord::Write(ByteWriter& writer) const {
    writer.WriteFixed(tick);
    writer.WriteFixed(static_cast<int>(skimmoBirdTickRecords.size()));
    for (const SkimmoBirdTickRecord& bird : skimmoBirdTickRecords)
        writer.Write(bird);
}

SkimmoGameTickRecord SkimmoGameTickRecord::Read(ByteReader& reader) {
    SkimmoGameTickRecord record{.tick = reader.ReadFixed<int>()};
    // The vector gets its full size first, and the loop then fills it in wire order.
    record.skimmoBirdTickRecords.resize(reader.ReadCount(SkimmoBirdTickRecord::MinimumWireSize));
    for (SkimmoBirdTickRecord& bird : record.skimmoBirdTickRecords)
        bird = reader.Read<SkimmoBirdTickRecord>();
    return record;
}

} // namespace pw
