#pragma once

#include "Platform/Net/NetworkVariable.h"

namespace pw {

/// Copy this to start a network variable with a wire form of its own. This one only travels whole, with the spawn.
class TemplateNetworkVariable final : public NetworkVariableBase {
public:
    struct VectorData {
        Vec2 Coordinate;
    };

    using NetworkVariableBase::NetworkVariableBase;

    std::vector<VectorData> ListOfVectors;

    void WriteField(ByteWriter& writer) const override;
    void ReadField(ByteReader& reader) override;
    void WriteDelta(ByteWriter&) const override {}
    void ReadDelta(ByteReader&) override {}
};

} // namespace pw
