#pragma once

#include "Platform/Physics/Collision.h"

#include <memory>
#include <optional>
#include <vector>

namespace pw {

struct RayNeighbours;

/// What one ray that is cast again and again met on its way, so that while it stays the same to the bit and nothing
/// near it moves in the world's tree, casting it need not walk the tree. Keep one for each ray that a node casts.
class RaycastMemo {
public:
    RaycastMemo();
    ~RaycastMemo();
    RaycastMemo(RaycastMemo&&) noexcept;
    RaycastMemo& operator=(RaycastMemo&&) noexcept;

    /// For a ray that will not be cast for a while, so that nothing need be told of what moves near it.
    void Forget();
    RayNeighbours& Known() { return *_known; }

private:
    std::unique_ptr<RayNeighbours> _known;
};

struct RaycastHit2D {
    Collider2D* Collider = nullptr;
    Vec2 Point;
    Vec2 Normal;
    float Distance = 0;
};

struct Overlap2D {
    Collider2D* Collider = nullptr;
    /// The nearest point of the collider's surface; the normal points at the circle.
    ContactPoint2D Contact;
};

/// The one physics world. Nothing steps it but `Step`, and what a step does depends only on the bodies' poses and
/// velocities before it, so that restoring those replays it.
namespace Physics2D {

Vec2 Gravity();

/// Advances the world, then tells the contact listeners.
void Step(float deltaTime);

/// Call after restoring bodies to an earlier state. Forgets pending forces and moves, sends the zone exits and entries
/// that the jump caused and one stay for each zone, and takes note of the solids touched without reporting any.
void Resync();
/// True while `Resync` is calling listeners: what they hear was not played, only restored.
bool IsResyncing();

/// The first solid collider along a ray; one that holds the origin is hit at distance 0. `direction` has length 1.
/// The ray goes through whatever `isIgnored` picks.
std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, bool (*isIgnored)(Collider2D&) = nullptr);
/// The same, to the bit, and cheaper for a ray cast every tick.
std::optional<RaycastHit2D> Raycast(RaycastMemo& memo, Vec2 origin, Vec2 direction,
                                    bool (*isIgnored)(Collider2D&) = nullptr);

/// Replaces `results` with the solids and zones that the circle touches, leaving out the listening bodies.
void OverlapCircle(Vec2 centre, float radius, std::vector<Overlap2D>& results);
/// Every other collider that overlaps `collider`, zones included.
std::vector<Collider2D*> OverlapCollider(Collider2D& collider);

/// Box2D's own step and nothing else: the yardstick for benchmarks. Restore the bodies afterwards.
void StepSolverOnly(float deltaTime);

} // namespace Physics2D
} // namespace pw
