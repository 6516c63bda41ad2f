#pragma once

#include "Platform/Render/Drawing/DrawList.h"

class QQuickItem;

namespace pw {

/// While the layer that holds `item` is being prepared under a cover, cuts `list` after as much as the frame can take
/// in for the first time (pictures to upload or to draw, new shader states), and tells the layer whether more is left
/// for the next frame. Each frame takes in something new, and all the views of a frame share what it can take.
/// Call while the window synchronises; at any other time it leaves `list` whole.
void KeepPreparedPart(DrawList& list, const QQuickItem& item);

} // namespace pw
