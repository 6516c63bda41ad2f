#pragma once

#include "Platform/Core/Math.h"

namespace pw {

enum class ActionRepeatMode { Loop = 0, NoRepeat = 1, PingPong = 3 };
enum class ActionType { Delay, Rotate, Translate };
enum class ActionInterpolationMode { Linear, EaseInOut, EaseIn, EaseOut };

/// How much of a step is done once `time` (0 to 1) of it has passed.
float EaseAction(ActionInterpolationMode mode, float time);

struct RotationAction {
    ActionType Type = ActionType::Rotate;
    ActionInterpolationMode InterpolateMode = ActionInterpolationMode::EaseInOut;
    /// Seconds.
    float Period = 2;
    /// Degrees turned over the whole step.
    float RotationRate = 360;
};

struct TranslationAction {
    ActionType Type = ActionType::Translate;
    ActionInterpolationMode InterpolateMode = ActionInterpolationMode::EaseInOut;
    /// Seconds.
    float Period = 2;
    /// Where the step ends, relative to the node.
    Vec2 RelativePosition;
};

} // namespace pw
