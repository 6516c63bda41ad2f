/*
 * Holds a piece's definition and the mask painted from it, and makes the piece findable by its id
 * once it is created.
 */
#include "Scripts/Gameplay/Simulation/Nodes/TerrainNode.h"

#include "Scripts/Gameplay/Simulation/Nodes/RotationComponent.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainRegistry.h"
#include "Scripts/Gameplay/Simulation/Nodes/TranslationComponent.h"

namespace pw {
namespace {

TerrainRegistry<TerrainNode> s_registry;

// Follows the chain of snapped nodes until one has a motion component or the chain ends. A ring of
// still nodes would never end.
bool Moves(const LevelNode* node) {
    return node && (node->GetComponent<RotationComponent>() || node->GetComponent<TranslationComponent>() ||
                    Moves(node->SnappedToNode));
}

} // namespace

// The mask is painted from the member, not the moved-from parameter, so _definition must stay
// declared before _terrainMask.
TerrainNode::TerrainNode(TerrainDefinition definition)
    : _definition(std::move(definition)), _terrainMask(PaintTerrainMask(_definition)) {}

TerrainNode* TerrainNode::TryGet(int terrainId) {
    return s_registry.TryGet(terrainId);
}

void TerrainNode::OnCreated() {
    // Worked out once, before the piece can be found by its id. Motion added later goes unnoticed.
    _doesMove = Moves(GetComponent<LevelNode>());
    s_registry.Add(TerrainId(), *this);
}

} // namespace pw
