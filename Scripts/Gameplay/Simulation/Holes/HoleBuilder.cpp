/*
 * Builds the scene objects of a hole from its definition, under a root that is handed to
 * Instantiate only once the whole tree is complete. Free helpers cut a terrain outline into runs
 * of like edges and turn these into collider chains and green zones. HoleBuilder then adds the
 * bounds, the tee and each list of definitions through the matching Add overload. Definitions
 * refer to groups and portals by index, so both are collected in definition order: groups are
 * built before whatever rides on them, and portals are linked at the end.
 */
#include "Scripts/Gameplay/Simulation/Holes/HoleBuilder.h"

#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/RigidBody2D.h"
#include "Platform/Scene/Template.h"
#include "Scripts/Gameplay/Simulation/Holes/Outline.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/GravityFieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/KillSawNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/LaserNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelBoundsNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/MagnetFieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/PortalNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/PuttingGreenNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/RotationComponent.h"
#include "Scripts/Gameplay/Simulation/Nodes/SandHazardNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/ShieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/TranslationComponent.h"
#include "Scripts/Gameplay/Simulation/Nodes/WaterHazardNode.h"

namespace pw {
namespace {

// The second number is the bounce, as in the shield's material below, so neither ground nor sand
// throws a bird back.
constexpr PhysicsMaterial2D GroundMaterial{0.6f, 0};
constexpr PhysicsMaterial2D SandMaterial{1, 0};

/// A bird is on the green while any of it is lower than this above the grass.
constexpr float GreenHeight = 0.6f;
/// From the mouth of a cup down to its sensor: a bird that rolls in has not yet gained the speed of a swish.
constexpr float CupSensorDepth = 0.9f;

// Position and rotation are relative to the parent, which owns the new object. The returned
// reference is only borrowed.
SceneObject& AddObject(SceneObject& parent, std::string_view name, Vec2 position = {}, float degrees = 0) {
    SceneObject& object = parent.AddChild(std::make_unique<WorldObject>(name));
    object.SetLocalPosition(position);
    object.SetLocalRotation(degrees);
    return object;
}

template <class Collider>
Collider& AddTrigger(SceneObject& object) {
    auto& collider = object.AddComponent<Collider>();
    // A trigger reports overlaps without blocking the bird.
    collider.SetTrigger(true);
    return collider;
}

/// Consecutive edges of an outline, which may run on past its last point.
struct Stretch {
    // First is a valid index, but First plus an offset may pass the end, so users wrap it by the
    // outline's size.
    size_t First, Count;
};

template <class Predicate>
std::vector<Stretch> FindStretches(const Outline& outline, Predicate matches) {
    const size_t size = outline.size();
    // A full loop has no edge where a stretch begins, so the search below would find none. This
    // check also guarantees that the inner loop meets an edge that does not match and ends.
    if (std::ranges::all_of(outline, matches))
        return {{0, size}};

    std::vector<Stretch> stretches;
    for (size_t first = 0; first < size; ++first) {
        // A stretch starts where an edge matches and the one before it does not, so one that runs
        // over the end of the list is found once and whole. With six edges of which 5, 0 and 1
        // match, 0 and 1 are skipped and 5 gives First 5 and Count 3.
        if (!matches(outline[first]) || matches(outline[(first + size - 1) % size]))
            continue;
        size_t count = 1;
        while (matches(outline[(first + count) % size]))
            ++count;
        stretches.push_back({first, count});
    }
    return stretches;
}

std::vector<EdgeChain> ChainsOf(const Outline& outline, bool isSand) {
    const auto point = [&](size_t i) { return outline[i % outline.size()].Point; };
    // Everything but sand goes together, so greens and cups are part of the ordinary ground.
    const auto matches = [&](const OutlinePoint& start) { return (start.Edge == Surface::Sand) == isSand; };

    std::vector<EdgeChain> chains;
    for (const auto [first, count] : FindStretches(outline, matches)) {
        EdgeChain& chain = chains.emplace_back();
        chain.IsLoop = count == outline.size();
        // Before and After are the outline's points just beyond the chain's two ends. For six
        // points and a stretch of First 5 and Count 3 they are points 4 and 3, while the chain
        // itself is 5, 0, 1, 2.
        chain.Before = point(first + outline.size() - 1);
        chain.After = point(first + count + 1);
        // An open chain needs one more point than it has edges. A loop lists each point once, as
        // IsLoop stands for the closing edge.
        for (size_t i = 0; i < count + (chain.IsLoop ? 0 : 1); ++i)
            chain.Points.push_back(point(first + i));
    }
    return chains;
}

/// A slab over each edge of the green, and a plug in each of its cups.
std::vector<std::vector<Vec2>> GreenZoneOf(const Outline& outline, Stretch green) {
    std::vector<std::vector<Vec2>> pieces;
    for (size_t i = 0; i < green.Count; ++i) {
        const size_t edge = (green.First + i) % outline.size();
        const Vec2 from = outline[edge].Point;
        if (!outline[edge].IsCup) {
            // The slab rises along the edge's own normal, so it follows a slope. A flat edge from
            // (0, 0) to (4, 0) that faces up gives a box from there to a height of 0.6.
            const Vec2 to = EdgeEnd(outline, edge), up = OutwardNormal(outline, edge) * GreenHeight;
            pieces.push_back({from, to, to + up, from + up});
            continue;
        }

        // Takes the whole run of cup edges as one plug and leaves i on its last edge, so the outer
        // loop goes on with the first edge after the cup.
        while (outline[(green.First + i + 1) % outline.size()].IsCup)
            ++i;
        // The plug goes straight up and down, whatever way the cup's edges face: from the cup's
        // depth below the points to GreenHeight above them. A bird inside the cup thus still
        // counts as on the green.
        const Vec2 to = EdgeEnd(outline, green.First + i), up{0, GreenHeight}, down{0, -CupDefinition::Depth};
        pieces.push_back({from + down, from + up, to + up, to + down});
    }
    return pieces;
}

class HoleBuilder {
public:
    HoleBuilder(SceneObject& root, LevelManager& level) : _root(root), _level(level) {}

    /// Every peer builds in this order, which is the order in which a bird hears of what it touches.
    void Build(const HoleDefinition& hole) {
        AddBounds(hole.Bounds);
        _level.TeeBox = &AddObject(_root, LevelManager::TeeName, hole.Tee.Position);
        _level.InitialSpawnDirection = hole.Tee.FacesLeft ? ControlDirection::LEFT : ControlDirection::RIGHT;

        // The fold runs through the lists from left to right, and the type of each definition
        // picks the Add overload.
        const auto addAll = [this](const auto&... lists) {
            (std::ranges::for_each(lists, [&](const auto& definition) { Add(definition); }), ...);
        };
        // Groups must stay first, because AddNode looks up a placement's group among those already
        // built.
        addAll(hole.Groups, hole.Terrain, hole.Cups, hole.Waters, hole.Saws, hole.Lasers, hole.GravityFields,
               hole.Magnets, hole.Portals, hole.Shields);

        // Waits until all portals exist, since a portal may link to a later one: if 0 and 1 link
        // to each other, 0 could not find 1 while being built. An index out of range makes at()
        // throw.
        for (size_t i = 0; i < _portals.size(); ++i)
            _portals[i]->LinkedPortal = _portals.at(hole.Portals[i].Linked);
    }

private:
    template <class Node = LevelNode>
    Node& AddNode(std::string_view name, const NodePlacement& placement, float degrees = 0) {
        // The rotation is set on the node itself, so its Graphics and Physics children turn with
        // it.
        SceneObject& object = AddObject(_root, name, placement.Position, degrees);
        Node& node = object.AddComponent<Node>();
        node.GraphicsObject = &AddObject(object, "Graphics");
        node.PhysicsObject = &AddObject(object, "Physics");
        if (placement.Group)
            node.SnappedToNode = _groups.at(*placement.Group);
        return node;
    }

    void AddBounds(const Rect& bounds) {
        SceneObject& object = AddObject(_root, "Boundary");
        object.AddComponent<EdgeCollider2D>().SetMaterial({0, 0});
        object.AddComponent<LevelBoundsKill>();
        object.AddComponent<LevelBoundsNode>().SetLevelBounds(bounds);
    }

    void Add(const GroupDefinition& group) {
        LevelNode& node = AddNode("Group", {group.Pivot});
        // Kinematic, so the group follows its moves and turns and is not pushed about by gravity
        // or birds.
        node.PhysicsObject->AddComponent<RigidBody2D>().SetBodyType(BodyType2D::Kinematic);
        if (!group.Moves.empty()) {
            auto& translation = node.Object().AddComponent<TranslationComponent>();
            translation.Actions = group.Moves;
            translation.RepeatMode = group.MoveRepeat;
        }
        if (!group.Turns.empty()) {
            auto& rotation = node.Object().AddComponent<RotationComponent>();
            rotation.Actions = group.Turns;
            rotation.RepeatMode = group.TurnRepeat;
        }
        // Added even if the group has no moves or turns, because its place in this list is the
        // index that placements use.
        _groups.push_back(&node);
    }

    void Add(const TerrainDefinition& piece) {
        LevelNode& node = AddNode("Terrain", piece);
        SceneObject& physics = *node.PhysicsObject;
        // The terrain node is added to the parent object first, as the interaction on the Physics
        // child is built with a reference to it.
        physics.AddComponent<TerrainInteraction>(node.Object().AddComponent<TerrainNode>(piece));
        auto& ground = physics.AddComponent<EdgeCollider2D>();
        ground.SetMaterial(GroundMaterial);
        ground.SetChains(ChainsOf(piece.Outline, false));

        // Each run of sand gets an object and a collider of its own, which keeps contact with sand
        // apart from contact with the ground. A piece without sand adds none.
        for (EdgeChain& chain : ChainsOf(piece.Outline, true)) {
            SceneObject& sand = AddObject(physics, "Sand");
            sand.AddComponent<SandHazardNode>();
            auto& collider = sand.AddComponent<EdgeCollider2D>();
            collider.SetMaterial(SandMaterial);
            collider.SetChains({std::move(chain)});
        }

        // A cup's edges belong to the green's zone only if they are marked as green too. Otherwise
        // they split the green into separate stretches.
        const auto isGreen = [](const OutlinePoint& start) { return start.Edge == Surface::Green; };
        for (const Stretch stretch : FindStretches(piece.Outline, isGreen)) {
            SceneObject& green = AddObject(physics, "Green");
            AddTrigger<PolygonCollider2D>(green).SetPieces(GreenZoneOf(piece.Outline, stretch));
            green.AddComponent<PuttingGreenNode>();
        }
    }

    void Add(const CupDefinition& cup) {
        LevelNode& node = AddNode(cup.IsGhost ? "GhostCup" : "Cup", cup);
        auto& flag = node.Object().AddComponent<FlagComponent>();
        flag.IsGhostHole = cup.IsGhost;
        // Only a real cup becomes the level's cup. If a hole had several, the last one would
        // count.
        if (!cup.IsGhost)
            _level.Cup = node.GraphicsObject;

        // One unit narrower than the cup. The offset is the sensor's centre, 0.9 + 0.5 = 1.4 below
        // the node, so the sensor reaches from 0.9 to 1.9 below it.
        const Vec2 size{CupDefinition::Width - 1, 1};
        auto& sensor = AddTrigger<BoxCollider2D>(*node.PhysicsObject);
        sensor.SetSize(size);
        sensor.SetOffset({0, -CupSensorDepth - size.Y / 2});
        node.PhysicsObject->AddComponent<GoalCupNode>(&flag);
    }

    void Add(const WaterDefinition& water) {
        SceneObject& object = AddObject(_root, "Water", water.Position);
        auto& zone = AddTrigger<BoxCollider2D>(object);
        zone.SetSize(water.Size);
        // Raises the box by half its height, so that the water's position is the middle of its
        // bottom edge. A height of 4 gives an offset of 2 and a zone from 0 to 4.
        zone.SetOffset({0, water.Size.Y / 2});
        auto& node = object.AddComponent<WaterHazardNode>();
        node.Size = water.Size;
        node.TintColor = water.Tint;
    }

    // A zone rather than a solid, so that it also cuts a bird that is stuck in its path.
    void Add(const SawDefinition& saw) {
        auto& node = AddNode<KillSawNode>("Saw", saw);
        AddTrigger<CircleCollider2D>(*node.PhysicsObject);
        node.PhysicsObject->AddComponent<KillSawSawPart>();
        // The radius goes through the node, after the collider on its Physics child has been
        // added.
        node.SetRadius(saw.Radius);
    }

    void Add(const LaserDefinition& laser) {
        auto& node = AddNode("Laser", laser, laser.Angle).Object().AddComponent<LaserNode>();
        node.PhaseOnDuration = laser.OnSeconds;
        node.PhaseOffDuration = laser.OffSeconds;
        node.PhaseOffset = laser.OffsetSeconds;
        node.BeamTintColor = laser.Tint;
    }

    void Add(const GravityFieldDefinition& field) {
        // Turns the field so that its local up points along Angle: an angle of 90 leaves it
        // upright, and 0 turns it by -90 to face right.
        auto& node = AddNode<GravityFieldNode>("GravityField", field, field.Angle - 90);
        AddTrigger<BoxCollider2D>(*node.PhysicsObject);
        // The trigger is on the Physics child and the node on the parent, so the forwarder is
        // given the node to pass zone events to.
        node.PhysicsObject->AddComponent<LevelZoneEventForwarder>(&node);
        node.SetSize(field.Size);
        node.Strength = field.Strength;
        node.Colour = field.Tint;
    }

    void Add(const MagnetDefinition& magnet) {
        auto& node = AddNode<MagnetFieldNode>("Magnet", magnet);
        AddTrigger<CircleCollider2D>(*node.PhysicsObject);
        node.PhysicsObject->AddComponent<LevelZoneEventForwarder>(&node);
        node.SetRadius(magnet.Radius);
        node.Strength = magnet.Strength;
    }

    void Add(const PortalDefinition& portal) {
        auto& node = AddNode<PortalNode>("Portal", portal, portal.Angle);
        // Not made a trigger, unlike the fields above, so the portal's edge is a solid that the
        // bird touches, without friction or bounce.
        node.PhysicsObject->AddComponent<EdgeCollider2D>().SetMaterial({0, 0});
        node.PhysicsObject->AddComponent<LevelNodeEventForwarder>(&node);
        node.Radius = portal.Radius;
        node.Colour = portal.Tint;
        // LinkedPortal is still unset here. The place in this list has to match the place in the
        // definitions, because Build pairs them by index.
        _portals.push_back(&node);
    }

    void Add(const ShieldDefinition& shield) {
        auto& node = AddNode<ShieldNode>("Shield", shield);
        // A solid without friction, whose bounce comes from the definition.
        node.PhysicsObject->AddComponent<CircleCollider2D>().SetMaterial({0, shield.Bounce});
        node.SetRadius(shield.Radius);
        node.Colour = shield.Tint;
    }

    SceneObject& _root;
    LevelManager& _level;
    // Both lists only borrow their nodes, which belong to the scene tree, and last no longer than
    // the builder.
    std::vector<LevelNode*> _groups;
    std::vector<PortalNode*> _portals;
};

} // namespace

WorldObject& BuildHole(std::shared_ptr<const HoleDefinition> hole, SceneObject* parent) {
    auto dormant = std::make_unique<WorldObject>(hole->Name);
    // Taken before the pointer is moved away. The object itself stays where it is, so the
    // reference is still good to return.
    WorldObject& root = *dormant;
    HoleBuilder(root, root.AddComponent<LevelManager>(hole)).Build(*hole);
    // Comes last, so that the tree enters the scene with its groups, colliders and portal links
    // already set.
    Instantiate(std::move(dormant), parent);
    return root;
}

} // namespace pw
