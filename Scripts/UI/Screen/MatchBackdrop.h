#pragma once

#include "Platform/Core/Task.h"

namespace pw {

class Canvas;

/// The dimmer and the blur together, as they lie between a match and a menu. Either is left out where it is missing.
namespace MatchBackdrop {

Task<> Show(const Canvas& menuCanvas);
Task<> Hide(float dimmerSeconds);
/// Both go at once.
void Clear();

} // namespace MatchBackdrop

} // namespace pw
