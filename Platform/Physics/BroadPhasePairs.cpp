#include "Platform/Physics/PhysicsScene.h"
#include "Platform/Physics/RayLine.h"

#include <box2d/b2_broad_phase.h>
#include <box2d/b2_contact_manager.h>
#include <box2d/b2_dynamic_tree.h>
#include <span>

// After each step Box2D looks for new contacts: it walks its tree from the box of every shape that moved and hands each
// pair that it meets to the contact manager, in the order met. Moving terrain moves dozens of edges a step, and the
// manager drops every pair of them with the level, since one of two shapes in a contact must be on a dynamic body;
// those walks were most of a step's work. This replaces Box2D's pairing (it is reached through the dynamic linker,
// which takes the first definition in load order, as the step timer is) with one that gives the manager the same
// pairs that it keeps, in the same order, so that contacts are made as before to the bit. A shape on a body that is
// not dynamic is tested against the few shapes on dynamic bodies alone, taken in the order in which a walk of the tree
// meets them.

namespace pw {
namespace {

/// A shape on a dynamic body, and its way down the tree: at each node, 0 where the walk goes first and 1 after.
struct DynamicLeaf {
    int32 Proxy;
    /// The way's first 64 steps, the first in the highest bit and zeros after its end: as no leaf lies on another's
    /// way, two ways differ within the shorter, and the order of their numbers is that of a walk.
    std::uint64_t Rank;
    /// The whole way, for a leaf deeper than `Rank` holds, which a tree kept in balance has only past 2^44 leaves.
    std::vector<std::uint8_t> Way;
    /// Where it was before it was put in order.
    std::size_t Index = 0;
};

/// The shapes on dynamic bodies, in the order in which a walk of the tree meets them.
struct DynamicLeaves {
    std::vector<DynamicLeaf> Leaves;
    std::size_t Count = 0;
    bool IsFound = false;
};

bool IsOnDynamicBody(const b2DynamicTree& tree, int32 proxy) {
    return static_cast<const b2FixtureProxy*>(tree.GetUserData(proxy))->fixture->GetBody()->GetType() == b2_dynamicBody;
}

bool IsOnListener(const b2DynamicTree& tree, int32 proxy) {
    return static_cast<const b2FixtureProxy*>(tree.GetUserData(proxy))->fixture->GetFilterData().groupIndex ==
           PhysicsScene::ListenerGroup;
}

/// Keeps a shape whose box in the tree has come to reach a still circle's box among those that its walk met, where a
/// fresh walk would meet it. A shape that has left its box is kept too, as every shape kept is tested against the box
/// that is looked at: past a few dozen, the circle walks afresh.
void KeepMoved(CircleNeighbours& known, const b2DynamicTree& tree, int32 proxy) {
    constexpr std::size_t MostKept = 128;
    const auto& moved = *static_cast<const b2FixtureProxy*>(tree.GetUserData(proxy));
    const std::pair<b2Fixture*, int> shape(moved.fixture, moved.childIndex);
    if (std::ranges::find(known.Shapes, shape) != known.Shapes.end())
        return;
    if (known.Shapes.size() < MostKept)
        known.Shapes.push_back(shape);
    else
        known.IsValid = false;
}

} // namespace
} // namespace pw

namespace pw {

/// Shapes that wait for the next pairing, to be kept by those near them.
struct UntoldMoves {
    CircleNeighbours& Known;
};

} // namespace pw

namespace pw {

/// A segment, and the shapes found within some reach of it.
struct NearSegment {
    b2Vec2 From, To;
    float Reach;
    std::vector<std::pair<b2Fixture*, int>>& Found;
};

} // namespace pw

/// Box2D's walk along a ray, with every box grown by the reach and the ray's end where it is: a box grown so meets the
/// segment if the box comes within the reach of it, and so does every box that holds it. The box is the segment's,
/// grown. The tree's nodes are its own, but a query that it is given is one of its members.
template <>
void b2DynamicTree::Query<pw::NearSegment>(pw::NearSegment* near, const b2AABB& box) const {
    const pw::RayLine line(near->From, near->To);
    b2GrowableStack<int32, 256> stack;
    stack.Push(m_root);
    while (stack.GetCount() > 0) {
        const int32 nodeId = stack.Pop();
        if (nodeId == b2_nullNode)
            continue;
        const b2TreeNode& node = m_nodes[nodeId];
        if (!b2TestOverlap(node.aabb, box) || line.IsOff(node.aabb, near->Reach))
            continue;
        if (!node.IsLeaf()) {
            stack.Push(node.child1);
            stack.Push(node.child2);
        } else if (!pw::IsOnListener(*this, nodeId)) {
            const auto& proxy = *static_cast<const b2FixtureProxy*>(node.userData);
            near->Found.emplace_back(proxy.fixture, proxy.childIndex);
        }
    }
}

/// The box is the neighbourhood's own. The shapes that wait for the pairing are the broad phase's own, and a query that
/// it is given is one of its members.
template <>
void b2BroadPhase::Query<pw::UntoldMoves>(pw::UntoldMoves* untold, const b2AABB&) const {
    for (int32 i = 0; i < m_moveCount && untold->Known.IsValid; ++i) {
        const int32 proxy = m_moveBuffer[i];
        if (proxy != e_nullProxy && b2TestOverlap(m_tree.GetFatAABB(proxy), untold->Known.Box) &&
            !pw::IsOnListener(m_tree, proxy))
            pw::KeepMoved(untold->Known, m_tree, proxy);
    }
}

/// Finds the way down to each leaf, and puts the leaves in the order of a walk; the box is not used. The tree's nodes
/// are its own, but a query that it is given is one of its members.
template <>
void b2DynamicTree::Query<pw::DynamicLeaves>(pw::DynamicLeaves* found, const b2AABB&) const {
    constexpr int RankSteps = 64;
    const auto leaves = std::span(found->Leaves).first(found->Count);
    bool isAnyDeeper = false;
    for (pw::DynamicLeaf& leaf : leaves) {
        std::uint64_t fromLeaf = 0;
        int depth = 0;
        for (int32 node = leaf.Proxy, parent = m_nodes[node].parent; parent != b2_nullNode;
             node = parent, parent = m_nodes[node].parent, ++depth) {
            // A walk takes the second child first.
            if (depth < RankSteps && m_nodes[parent].child2 != node)
                fromLeaf |= std::uint64_t{1} << depth;
        }
        if (depth > RankSteps) {
            isAnyDeeper = true;
            break;
        }
        leaf.Rank = depth == 0 ? 0 : fromLeaf << (RankSteps - depth);
    }
    if (!isAnyDeeper) {
        std::ranges::sort(leaves, {}, &pw::DynamicLeaf::Rank);
        return;
    }
    for (pw::DynamicLeaf& leaf : leaves) {
        leaf.Way.clear();
        for (int32 node = leaf.Proxy; m_nodes[node].parent != b2_nullNode; node = m_nodes[node].parent)
            leaf.Way.push_back(m_nodes[m_nodes[node].parent].child2 == node ? 0 : 1);
        std::ranges::reverse(leaf.Way);
    }
    std::ranges::sort(leaves, {}, &pw::DynamicLeaf::Way);
}

template <>
void b2BroadPhase::UpdatePairs<b2ContactManager>(b2ContactManager* callback) {
    static pw::DynamicLeaves dynamic;
    pw::PhysicsScene& scene = pw::PhysicsScene::Instance();
    dynamic.IsFound = false;
    const auto findDynamicLeaves = [this, &scene] {
        dynamic.IsFound = true;
        dynamic.Count = 0;
        for (const b2Body* body = scene.World.GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() != b2_dynamicBody)
                continue;
            for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
                const b2FixtureProxy* proxies = fixture->*pw::FixtureProxies::Proxies;
                for (int32 child = 0; child < fixture->*pw::FixtureProxies::ProxyCount; ++child) {
                    if (dynamic.Count == dynamic.Leaves.size())
                        dynamic.Leaves.emplace_back();
                    dynamic.Leaves[dynamic.Count++].Proxy = proxies[child].proxyId;
                }
            }
        }
        m_tree.Query(&dynamic, {});
    };
    // Another world's shapes are not in the scene's list.
    const bool isScenes = this == &scene.World.GetContactManager().m_broadPhase;

    // Only the held circles and the rays that still rely on what they met need telling of the shapes that moved, and
    // most moving shapes are far from all of them. A ray's box can span the level, so each is tested alone.
    static std::vector<pw::CircleNeighbours*> known;
    known.clear();
    b2AABB nearAnyKnown{};
    static const std::vector<pw::CircleNeighbours*> noRays;
    const std::vector<pw::CircleNeighbours*>& rays = isScenes ? scene.Rays : noRays;
    if (isScenes) {
        for (pw::CircleNeighbours* neighbours : scene.Neighbourhoods) {
            if (!neighbours->IsValid)
                continue;
            nearAnyKnown.Combine(known.empty() ? neighbours->Box : nearAnyKnown, neighbours->Box);
            known.push_back(neighbours);
        }
        // A ray is listed only while it is valid.
        std::erase_if(scene.Rays, [](const pw::CircleNeighbours* ray) { return !ray->IsValid; });
    }

    m_pairCount = 0;
    for (int32 i = 0; i < m_moveCount; ++i) {
        m_queryProxyId = m_moveBuffer[i];
        if (m_queryProxyId == e_nullProxy)
            continue;
        const b2AABB& fatAABB = m_tree.GetFatAABB(m_queryProxyId);
        if (!known.empty() && b2TestOverlap(nearAnyKnown, fatAABB) && !pw::IsOnListener(m_tree, m_queryProxyId)) {
            for (pw::CircleNeighbours* neighbours : known) {
                if (b2TestOverlap(neighbours->Box, fatAABB))
                    pw::KeepMoved(*neighbours, m_tree, m_queryProxyId);
            }
        }
        const bool isDynamic = !isScenes || pw::IsOnDynamicBody(m_tree, m_queryProxyId);
        // The dynamic shapes that move are the listening bodies', which rays take as they stand.
        if (!rays.empty() && !(isDynamic && pw::IsOnListener(m_tree, m_queryProxyId))) {
            for (pw::CircleNeighbours* ray : rays) {
                if (b2TestOverlap(ray->Box, fatAABB) && !pw::IsOnListener(m_tree, m_queryProxyId))
                    pw::KeepMoved(*ray, m_tree, m_queryProxyId);
            }
        }
        if (isDynamic) {
            m_tree.Query(this, fatAABB);
            continue;
        }
        if (!dynamic.IsFound)
            findDynamicLeaves();
        for (const pw::DynamicLeaf& leaf : std::span(dynamic.Leaves).first(dynamic.Count)) {
            if (b2TestOverlap(m_tree.GetFatAABB(leaf.Proxy), fatAABB))
                QueryCallback(leaf.Proxy);
        }
    }

    for (int32 i = 0; i < m_pairCount; ++i)
        callback->AddPair(m_tree.GetUserData(m_pairBuffer[i].proxyIdA), m_tree.GetUserData(m_pairBuffer[i].proxyIdB));

    for (int32 i = 0; i < m_moveCount; ++i) {
        if (m_moveBuffer[i] != e_nullProxy)
            m_tree.ClearMoved(m_moveBuffer[i]);
    }
    m_moveCount = 0;
}

namespace pw {

bool PhysicsScene::KeepUntoldMoves(CircleNeighbours& known) const {
    UntoldMoves untold{known};
    World.GetContactManager().m_broadPhase.Query(&untold, known.Box);
    return known.IsValid;
}

void PhysicsScene::KeepNearSegment(std::vector<std::pair<b2Fixture*, int>>& shapes, b2Vec2 from, b2Vec2 to,
                                   float reach) const {
    shapes.clear();
    NearSegment near{from, to, reach, shapes};
    const b2Vec2 grown(reach, reach);
    World.GetContactManager().m_broadPhase.Query(&near, {b2Min(from, to) - grown, b2Max(from, to) + grown});
}

void PhysicsScene::KeepAsWalk(std::vector<std::pair<b2Fixture*, int>>& shapes, const b2AABB& box) {
    static DynamicLeaves leaves;
    const b2BroadPhase& broadPhase = World.GetContactManager().m_broadPhase;
    leaves.Count = 0;
    for (const auto& [fixture, child] : shapes) {
        // A shape whose body has left the tree since it was kept has no proxy until it comes back.
        if (child >= fixture->*FixtureProxies::ProxyCount)
            continue;
        const int32 proxy = (fixture->*FixtureProxies::Proxies)[child].proxyId;
        if (!b2TestOverlap(broadPhase.GetFatAABB(proxy), box))
            continue;
        if (leaves.Count == leaves.Leaves.size())
            leaves.Leaves.emplace_back();
        leaves.Leaves[leaves.Count++].Proxy = proxy;
    }
    // The tree is the broad phase's own, and is reached through its query.
    broadPhase.Query(&leaves, {});
    shapes.clear();
    for (const DynamicLeaf& leaf : std::span(leaves.Leaves).first(leaves.Count)) {
        const auto& proxy = *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(leaf.Proxy));
        shapes.emplace_back(proxy.fixture, proxy.childIndex);
    }
}

void PhysicsScene::KeepAsWalk(std::vector<CircleTouch>& touches) {
    static DynamicLeaves leaves;
    leaves.Count = 0;
    for (const CircleTouch& touch : touches) {
        if (leaves.Count == leaves.Leaves.size())
            leaves.Leaves.emplace_back();
        DynamicLeaf& leaf = leaves.Leaves[leaves.Count];
        leaf.Proxy = (touch.Fixture->*FixtureProxies::Proxies)[touch.Child].proxyId;
        leaf.Index = leaves.Count++;
    }
    World.GetContactManager().m_broadPhase.Query(&leaves, {});
    _touchesInOrder.clear();
    for (const DynamicLeaf& leaf : std::span(leaves.Leaves).first(leaves.Count))
        _touchesInOrder.push_back(touches[leaf.Index]);
    touches.swap(_touchesInOrder);
}

} // namespace pw
