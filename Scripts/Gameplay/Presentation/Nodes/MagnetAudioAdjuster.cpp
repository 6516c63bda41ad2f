/*
 * Sets an audio source's maximum distance to twice the field's radius, so a radius of 3 gives 6.
 */
#include "Scripts/Gameplay/Presentation/Nodes/MagnetAudioAdjuster.h"

#include "Scripts/Gameplay/Simulation/Nodes/MagnetFieldNode.h"

namespace pw {

PW_QML_TYPE(MagnetAudioAdjuster)

void MagnetAudioAdjuster::FitTo(const MagnetFieldNode& magnetFieldNode) {
    _audioSource->MaxDistance = magnetFieldNode.Radius() * 2;
}

} // namespace pw

#include "moc_MagnetAudioAdjuster.cpp"
