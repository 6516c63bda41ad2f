#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Physics/Physics2D.h"
#include "Scripts/Gameplay/Simulation/Nodes/NetworkTickedStatefulNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/WorldTransformMemo.h"

namespace pw {

/// A beam along the x axis of its node's physics object, as far as the first solid thing.
class LaserNode : public NetworkTickedStatefulNodeOf<bool> {
public:
    /// Seconds; set them before the node is created. With no time on or off the laser is always on.
    float PhaseOffset = 0;
    float PhaseOnDuration = 0;
    float PhaseOffDuration = 0;
    Color BeamTintColor;

    bool IsLaserActive() const { return _isLaserActive; }
    /// 0 while the laser is off.
    float BeamLength() const { return _beamLength; }

private:
    static constexpr float MINIMUM_LASER_DISTANCE = 0.01f;

    void BuildStatesTable(int tickRate) override;
    void ApplyState(bool isLaserActiveState, bool forceReset) override;
    void OnPhysicsStep() override { UpdateBeam(false); }
    void UpdateBeam(bool isLethal);

    bool _isLaserActive = false;
    float _beamLength = 0;
    WorldTransformMemo _muzzle;
    /// One for each cast of a beam, which goes on past whatever it meets too near its origin.
    std::vector<RaycastMemo> _casts;
    /// Whether any of them has been cast since they were last forgotten: an idle laser is told every tick that it is
    /// off.
    bool _haveCastsToForget = false;
};

} // namespace pw
