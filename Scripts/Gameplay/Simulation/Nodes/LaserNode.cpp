/*
 * Switches a laser by a table with one entry per tick and casts its beam to the first thing in the
 * way. A played tick sets the state and casts a beam that kills a bird it meets. Resets and
 * physics steps cast it only to refresh its length.
 */
#include "Scripts/Gameplay/Simulation/Nodes/LaserNode.h"

#include "Platform/Physics/Physics2D.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Infrastructure/Extensions/TarvoHelpers.h"

namespace pw {

namespace {

/// Its body lies unseen where it died until the respawn, and must not shield the others.
bool IsDeadBird(Collider2D& collider) {
    const auto* bird = collider.Sibling<SkimmoNetworkBird>();
    return bird && bird->IsStateFlagSet(GameState::DEAD);
}

} // namespace

void LaserNode::BuildStatesTable(int tickRate) {
    const auto toTicks = [&](float seconds) { return RoundToInt(seconds * static_cast<float>(tickRate)); };
    const int offset = toTicks(PhaseOffset), on = toTicks(PhaseOnDuration), cycle = on + toTicks(PhaseOffDuration);
    // With an offset of 10, 20 ticks on and 30 off, tick 0 maps to 40 of 50 and is off; ticks 10
    // to 29 are on.
    for (int i = 0; i < cycle; ++i)
        _statesTable.push_back(TarvoHelpers::Modulo(i - offset, cycle) < on);
    // The base class does not tick a node with an empty table, so a laser with no cycle needs this
    // one entry to be lit at all.
    if (_statesTable.empty())
        _statesTable.push_back(true);
}

void LaserNode::ApplyState(bool isLaserActiveState, bool forceReset) {
    _isLaserActive = isLaserActiveState;
    // A reset reaches the level before the birds, which are then still where the abandoned timeline left them.
    UpdateBeam(!forceReset);
}

void LaserNode::UpdateBeam(bool isLethal) {
    constexpr int MostCasts = 102;
    _beamLength = 0;
    if (!_isLaserActive) {
        if (std::exchange(_haveCastsToForget, false)) {
            for (RaycastMemo& memo : _casts)
                memo.Forget();
        }
        return;
    }
    _haveCastsToForget = true;

    const Affine muzzle = _muzzle.Of(*Node().PhysicsObject);
    const Vec2 direction = muzzle.XAxis.Normalized();
    Vec2 origin = muzzle.Origin;
    for (int cast = 0; cast < MostCasts; ++cast) {
        if (cast == std::ssize(_casts))
            _casts.emplace_back();
        const auto hit = Physics2D::Raycast(_casts[cast], origin, direction, IsDeadBird);
        _beamLength = hit ? hit->Distance : 0;
        if (!hit)
            return;
        if (auto* bird = hit->Collider->Sibling<SkimmoNetworkBird>(); bird && isLethal)
            bird->TryKillBird(DeathCause::LASER);
        // Anything nearer than this is stepped over, so what touches the muzzle does not block the
        // beam. A bird there still dies if the beam is lethal.
        if (hit->Distance >= MINIMUM_LASER_DISTANCE)
            return;
        origin = hit->Point + direction * MINIMUM_LASER_DISTANCE;
    }
}

} // namespace pw
