/*
 * Writes the list as a fixed 32-bit count followed by each coordinate and reads it back in that
 * order, so both methods must change together.
 */
#include "Scripts/Framework/Network/TemplateNetworkVariable.h"

namespace pw {

void TemplateNetworkVariable::WriteField(ByteWriter& writer) const {
    writer.WriteFixed(static_cast<std::int32_t>(ListOfVectors.size()));
    for (const VectorData& entry : ListOfVectors)
        writer.Write(entry.Coordinate);
}

void TemplateNetworkVariable::ReadField(ByteReader& reader) {
    ListOfVectors.resize(reader.ReadCount(2 * sizeof(float)));
    for (VectorData& entry : ListOfVectors)
        entry.Coordinate = reader.Read<Vec2>();
}

} // namespace pw
