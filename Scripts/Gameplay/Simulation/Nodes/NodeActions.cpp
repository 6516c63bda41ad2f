/*
 * Eases a step's progress along cosine and sine curves that run from 0 to 1.
 */
#include "Scripts/Gameplay/Simulation/Nodes/NodeActions.h"

namespace pw {

float EaseAction(ActionInterpolationMode mode, float time) {
    switch (mode) {
    case ActionInterpolationMode::Linear: return time;
    // A quarter of the time gives (1 - cos 45°) / 2, about 0.15.
    case ActionInterpolationMode::EaseInOut: return (1 - std::cos(time * Pi)) / 2;
    case ActionInterpolationMode::EaseIn: return 1 - std::cos(time * Pi / 2);
    case ActionInterpolationMode::EaseOut: return std::sin(time * Pi / 2);
    }
    return 0;
}

} // namespace pw
