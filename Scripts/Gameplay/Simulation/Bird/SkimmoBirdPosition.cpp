/*
 * Builds, compares and transmits a bird's place and motion, and the repositions that contain one.
 * Free fills a position in the world, and Stuck extends it with a terrain piece and a point on it.
 * Each Read mirrors its Write field by field, and vectors and angles are checked on the way in.
 */
#include "Scripts/Gameplay/Simulation/Bird/SkimmoBirdPosition.h"

#include "Platform/Net/Wire.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"

namespace pw {

namespace {

// Box2D aborts on a body that is nowhere.
float ReadFinite(ByteReader& reader) {
    const auto value = reader.Read<float>();
    // Catches NaN as well as both infinities, before the value gets into a position.
    if (!std::isfinite(value))
        throw WireError("A bird's position holds a number that is not finite.");
    return value;
}

Vec2 ReadFiniteVector(ByteReader& reader) {
    // X is read before Y, as braces guarantee the order; function arguments would not.
    return {ReadFinite(reader), ReadFinite(reader)};
}

} // namespace

SkimmoBirdPosition SkimmoBirdPosition::Free(Vec2 worldPosition, ControlDirection facing, Vec2 velocity,
                                            float angularVelocity, float rotation, GameState flags) {
    return {.WorldPosition = worldPosition,
            .Velocity = velocity,
            .AngularVelocity = angularVelocity,
            .Rotation = rotation,
            .FacingDirection = facing,
            .AssociatedFlags = flags};
}

// The world position is worked out from where the piece is now. It is a snapshot and does not
// follow the piece if that moves later.
SkimmoBirdPosition SkimmoBirdPosition::Stuck(const TerrainInteraction& terrain, Vec2 positionInTerrainSpace,
                                             ControlDirection facing, Vec2 velocity, float angularVelocity,
                                             float rotation, GameState flags) {
    SkimmoBirdPosition position =
        Free(terrain.ToWorld().Point(positionInTerrainSpace), facing, velocity, angularVelocity, rotation, flags);
    position.StuckTerrainId = terrain.TerrainNodeId();
    position.PositionInTerrainSpace = positionInTerrainSpace;
    return position;
}

// Tolerant, so not transitive: points at 0, 0.06 and 0.12 match their neighbours, but the first
// and last differ. Comparisons of RepositionInfo and of tick records go through this as well.
bool SkimmoBirdPosition::operator==(const SkimmoBirdPosition& other) const {
    return Distance(WorldPosition, other.WorldPosition) < DistanceComparisonThreshold &&
           StuckTerrainId == other.StuckTerrainId && FacingDirection == other.FacingDirection;
}

std::string SkimmoBirdPosition::ToString() const {
    return fmt::format("TerrainNodeId:[{0}] Position:{1}", StuckTerrainId, WorldPosition);
}

void SkimmoBirdPosition::Write(ByteWriter& writer) const {
    writer.Write(WorldPosition);
    writer.WriteFixed(StuckTerrainId);
    writer.Write(PositionInTerrainSpace);
    writer.Write(Velocity);
    writer.Write(AngularVelocity);
    writer.Write(Rotation);
    writer.Write(FacingDirection);
    writer.Write(AssociatedFlags);
}

SkimmoBirdPosition SkimmoBirdPosition::Read(ByteReader& reader) {
    // Designated initializers run in the order written, so the fields must stay in the order of
    // Write.
    return {.WorldPosition = ReadFiniteVector(reader),
            .StuckTerrainId = reader.ReadFixed<int>(),
            .PositionInTerrainSpace = ReadFiniteVector(reader),
            .Velocity = ReadFiniteVector(reader),
            .AngularVelocity = ReadFinite(reader),
            .Rotation = ReadFinite(reader),
            .FacingDirection = reader.Read<ControlDirection>(),
            .AssociatedFlags = reader.Read<GameState>()};
}

// Fifteen values of four bytes, eleven of them in the position, make the 60 of WireSize. A new
// field has to change Write, Read and WireSize together.
void RepositionInfo::Write(ByteWriter& writer) const {
    writer.WriteFixed(Tick);
    writer.Write(Position);
    writer.Write(FlagsToSet);
    writer.Write(FlagsToClear);
    writer.WriteFixed(TickCreated);
}

RepositionInfo RepositionInfo::Read(ByteReader& reader) {
    return {.Tick = reader.ReadFixed<int>(),
            .Position = reader.Read<SkimmoBirdPosition>(),
            .FlagsToSet = reader.Read<GameState>(),
            .FlagsToClear = reader.Read<GameState>(),
            .TickCreated = reader.ReadFixed<int>()};
}

} // namespace pw
