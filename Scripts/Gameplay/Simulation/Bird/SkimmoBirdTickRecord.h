#pragma once

#include "Platform/Net/NetworkIds.h"
#include "Scripts/Gameplay/Simulation/Bird/FlapInput.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoBirdPosition.h"

#include <optional>
#include <vector>

namespace pw {

enum class TickRecordComparisonResult {
    RECORDS_MATCH,
    RECORD_MISMATCH_SHOULD_RESIM,
    /// A difference that time may settle, such as a flap that has not reached the server yet.
    RECORD_MISMATCH_SKIP_RESIM,
};

/// What a peer needs, beyond what peers agree on, to take a bird back to a tick exactly. Never sent or compared.
struct BirdMemory {
    SkimmoBirdPosition LastGoodPosition;
    int LastProcessedInputId = 0;
    std::optional<int> TrackedGlideStartTick;
    bool WasDivingUp = false;
};

/// One bird after one tick.
struct SkimmoBirdTickRecord {
    ClientId ControllingClientId = 0;
    ObjectId NetworkId = NoObjectId;
    int MostRecentFlapTick = 0;
    int GlidePhysicsStartTick = 0;
    SkimmoBirdPosition Position;
    int FlapCount = 0;
    FlapInput::State ProcessedInputState = FlapInput::State::NONE_DOWN;
    GameState GameStateFlags = GameState::UNDEFINED;
    FlightState CurrentFlightState = FlightState::NOMINAL;
    ControlDirection FacingDirection = ControlDirection::LEFT;
    int StickyImmuneFrameCount = 0;
    std::vector<RepositionInfo> RepositionQueue;
    /// None in a record from another peer.
    std::optional<BirdMemory> Memory;

    /// With no repositions.
    static constexpr std::size_t MinimumWireSize = 96;

    /// An empty record stands for a bird that was not there.
    bool IsEmpty() const { return NetworkId == NoObjectId; }

    /// Compares this peer's record with the server's. Only `localPlayer`'s bird may be ahead in flaps.
    TickRecordComparisonResult IsEqualToRecord(const SkimmoBirdTickRecord& server,
                                               std::optional<ClientId> localPlayer = {}) const;

    std::string ToString() const;
    void Write(ByteWriter& writer) const;
    static SkimmoBirdTickRecord Read(ByteReader& reader);
};

} // namespace pw
