#pragma once

#include "Scripts/Gameplay/Simulation/Bird/SkimmoBirdTickRecord.h"

namespace pw {

/// The world after one tick. The level is not in it: its moving parts follow from the tick alone.
/// The default record, of tick 0 and no birds, stands for none.
struct SkimmoGameTickRecord {
    int tick = 0;
    /// In the order of the tracked birds.
    std::vector<SkimmoBirdTickRecord> skimmoBirdTickRecords;

    /// None when the bird is not in this record.
    const SkimmoBirdTickRecord* GetBirdTickRecordForBirdId(ObjectId birdNetworkId) const;

    /// Compares this peer's record with the server's, over the birds that both have.
    TickRecordComparisonResult IsEqualToRecord(const SkimmoGameTickRecord& server,
                                               std::optional<ClientId> localPlayer = {}) const;

    std::string ToString() const;
    void Write(ByteWriter& writer) const;
    static SkimmoGameTickRecord Read(ByteReader& reader);
};

} // namespace pw
