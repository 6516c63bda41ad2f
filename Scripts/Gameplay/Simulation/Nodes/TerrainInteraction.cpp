/*
 * Decides what happens to a bird that touches a terrain piece. The contact point is taken into
 * terrain space, turned into a mask pixel, and the colour there is tested for acid, then for
 * sticky ground, and last the slope is looked at. Pieces enter a registry on creation, so that a
 * stuck bird's terrain id can be turned back into its piece.
 */
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainRegistry.h"

namespace pw {
namespace {

TerrainRegistry<TerrainInteraction> s_registry;

/// A held bird sits this many of its heights off the surface: just clear of it.
constexpr float HoldDistance = 0.55f;

} // namespace

TerrainInteraction::TerrainInteraction(TerrainNode& node) : _terrainNode(&node), _terrainNodeId(node.TerrainId()) {}

TerrainInteraction* TerrainInteraction::TryGet(int terrainId) {
    return s_registry.TryGet(terrainId);
}

TerrainNode& TerrainInteraction::Terrain() const {
    return *_terrainNode;
}

void TerrainInteraction::OnCreated() {
    s_registry.Add(_terrainNodeId, *this);
}

TerrainInteraction::MaskSample TerrainInteraction::SampleTerrainMask(Vec2 worldPosition) const {
    return SampleAt(ToWorld().Inverse().Point(worldPosition));
}

TerrainInteraction::MaskSample TerrainInteraction::SampleAt(Vec2 localPosition) const {
    const TerrainNode& node = Terrain();
    const Vec2 pixel =
        (localPosition + node.TerrainSize() * TerrainNode::CorvaneTerrainOffset) * TerrainMask::PixelsPerUnit;
    const int x = FloorToInt(pixel.X), y = FloorToInt(static_cast<float>(node.Mask().Height) - pixel.Y);
    return {node.Mask().At(x, y), x, y};
}

bool TerrainInteraction::TryInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer,
                                     const Collision2D* collision, Collider2D*) {
    // A first touch and a lasting one follow the same rules.
    return TryContinuousInteract(bird, isServer, isLocalPlayer, collision);
}

bool TerrainInteraction::TryContinuousInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer,
                                               const Collision2D* collision) {
    // A bird already stuck to this piece keeps touching it, and must not be stuck again every
    // time.
    if (!collision || bird.CurrentPosition().StuckTerrainId == _terrainNodeId)
        return false;

    const auto& [point, normal] = collision->Contacts.front();
    const Affine toLocal = ToWorld().Inverse();
    const Color mask = SampleAt(toLocal.Point(point)).Colour;
    // Acid comes first, so a pixel that is both acid and sticky kills.
    if (Terrain().EnableAcid && IsRgbaMaskAcid(mask)) {
        bird.TryKillBird(DeathCause::ACID);
        return true;
    }

    // The lift is 1.1 radii: a bird of radius 0.5 has its centre 0.55 off the surface. The spot is
    // kept in terrain space, so it goes along with a piece that moves.
    const Vec2 spot = toLocal.Point(point + normal * (HoldDistance * 2 * bird.BirdCollider().Radius()));
    if (Terrain().EnableSticky && IsRgbaMaskSticky(mask)) {
        bird.StickToTerrain(spot, *this);
        return true;
    }

    // Rounding lets gentle slopes pass. A 20 degree slope has the normal (0.34, 0.94), which
    // rounds to (0, 1); at 40 degrees X is 0.64, rounds to 1 and fails.
    const bool isLevel = RoundToInt(normal.X) == 0 && RoundToInt(normal.Y) == 1;
    if (!(isServer || isLocalPlayer) || bird.IsImmuneToSticky() || !isLevel)
        return false;
    bird.UpdateLastGoodPosition(SkimmoBirdPosition::Stuck(*this, spot, bird.FacingDirection()));
    return true;
}

} // namespace pw
