#include "Tools/Holes/IdeaWatch.h"

#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/GravityFieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/KillSawNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/LaserNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/MagnetFieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/SandHazardNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/ShieldNode.h"

namespace pw::holes {
namespace {

/// The bird's radius and a little more: what is this near is touched.
constexpr float TouchReach = 0.9f;
/// A way that comes this near a blade's rim passes by it, and has had to reckon with it.
constexpr float BladeReach = 6;
/// A way that comes this near a beam's line has crossed its path, lit or not.
constexpr float BeamReach = 1.5f;
/// A beam that sweeps is met by a way that passes where it was this many ticks before, or where it will be as many
/// ticks later: slipping past it between its sweeps is timed against it as closely as following it round.
constexpr size_t SweepTicks = 60;

/// A beam's path runs on through the bird and through a bumper that shades it for a while.
bool IsOffTheBeamsPath(Collider2D& collider) {
    return collider.Sibling<SkimmoNetworkBird>() != nullptr ||
           dynamic_cast<ShieldNode*>(LevelNode::Owning(collider)) != nullptr;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = Dot(along, along);
    const float t = length > 0 ? std::clamp(Dot(point - from, along) / length, 0.0f, 1.0f) : 0;
    return Distance(point, from + along * t);
}

} // namespace

IdeaWatch::IdeaWatch(const IdeaDefinition& idea, SkimmoNetworkBird& bird, const SceneObject& level)
    : _idea(idea), _bird(bird), _lasers(level.GetComponentsInChildren<LaserNode>()) {
    _bird.BirdTraversedPortalEvent.Subscribe(this, [this] {
        if (_idea.Kind == IdeaKind::Portal && IsInSpan())
            _isUsed = true;
    });
}

void IdeaWatch::Observe() {
    if (_isUsed)
        return;
    if (!IsInSpan()) {
        // What happened out there does not count.
        _recentBeams.clear();
        _recentPlaces.clear();
        return;
    }
    switch (_idea.Kind) {
    case IdeaKind::Sticky: _isUsed = _bird.IsStuck(); break;
    case IdeaKind::Green: _isUsed = _bird.IsOnGreen(); break;
    case IdeaKind::Portal: break;
    case IdeaKind::Saw: _isUsed = PassesBlade(); break;
    case IdeaKind::Laser: _isUsed = CrossesBeam(); break;
    default: _isUsed = IsTouching();
    }
}

bool IdeaWatch::IsInSpan() const {
    const float x = _bird.BirdRigidBody().Position().X;
    return !_idea.Span || (x >= _idea.Span->first && x <= _idea.Span->second);
}

bool IdeaWatch::IsTouching() const {
    std::vector<Overlap2D> overlaps;
    Physics2D::OverlapCircle(_bird.BirdRigidBody().Position(), TouchReach, overlaps);
    for (const Overlap2D& overlap : overlaps) {
        Collider2D& collider = *overlap.Collider;
        LevelNode* node = LevelNode::Owning(collider);
        switch (_idea.Kind) {
        case IdeaKind::Sand:
            if (collider.Sibling<SandHazardNode>())
                return true;
            break;
        case IdeaKind::Shield:
            if (dynamic_cast<ShieldNode*>(node))
                return true;
            break;
        case IdeaKind::Magnet:
            if (dynamic_cast<MagnetFieldNode*>(node))
                return true;
            break;
        case IdeaKind::Gravity:
            if (dynamic_cast<GravityFieldNode*>(node))
                return true;
            break;
        case IdeaKind::Moving:
            // A cup that a moving piece carries is reached by riding that piece, even by a swish that ends the hole
            // before the bird lands.
            if (node && node->SnappedToNode && (!collider.IsTrigger() || collider.Sibling<GoalCupNode>()))
                return true;
            break;
        default: break;
        }
    }
    return false;
}

bool IdeaWatch::PassesBlade() const {
    std::vector<Overlap2D> overlaps;
    Physics2D::OverlapCircle(_bird.BirdRigidBody().Position(), TouchReach + BladeReach, overlaps);
    return std::ranges::any_of(overlaps, [](const Overlap2D& overlap) {
        return dynamic_cast<KillSawNode*>(LevelNode::Owning(*overlap.Collider)) != nullptr;
    });
}

bool IdeaWatch::CrossesBeam() {
    const Vec2 bird = _bird.BirdRigidBody().Position();
    std::vector<std::pair<Vec2, Vec2>> beams;
    for (const LaserNode* laser : _lasers) {
        const Affine muzzle = laser->GetComponent<LevelNode>()->PhysicsObject->LocalToWorld();
        const Vec2 direction = muzzle.XAxis.Normalized();
        if (const auto hit = Physics2D::Raycast(muzzle.Origin, direction, IsOffTheBeamsPath))
            beams.emplace_back(muzzle.Origin, muzzle.Origin + direction * hit->Distance);
    }
    const auto meets = [](Vec2 place, const std::vector<std::pair<Vec2, Vec2>>& paths) {
        return std::ranges::any_of(
            paths, [place](const auto& path) { return DistanceToSegment(place, path.first, path.second) < BeamReach; });
    };
    // The bird where a beam is now or was lately, or a beam now where the bird was lately.
    const bool isMet = meets(bird, beams) || std::ranges::any_of(_recentBeams, std::bind_front(meets, bird)) ||
                       std::ranges::any_of(_recentPlaces, [&](Vec2 place) { return meets(place, beams); });
    _recentBeams.push_back(std::move(beams));
    _recentPlaces.push_back(bird);
    if (_recentBeams.size() > SweepTicks)
        _recentBeams.pop_front();
    if (_recentPlaces.size() > SweepTicks)
        _recentPlaces.pop_front();
    return isMet;
}

} // namespace pw::holes
