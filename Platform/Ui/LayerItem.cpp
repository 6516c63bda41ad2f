#include "Platform/Ui/LayerItem.h"

namespace pw {

void LayerItem::SetPreparing(bool preparing) {
    if (_isPreparing == preparing)
        return;
    if (preparing)
        _wasClipped = clip();
    // Quick reads the clip's rectangle when the clip is turned on, so it is turned off first when it stays on.
    setClip(false);
    _isPreparing = preparing;
    _isPartlyPrepared = false;
    setClip(preparing || _wasClipped);
}

QRectF LayerItem::clipRect() const {
    if (!_isPreparing)
        return QQuickItem::clipRect();
    // Two pixels, so that a scale under one still leaves a pixel to draw. Nothing is drawn where the clip is empty.
    const QPointF corner = mapFromScene({0, 0});
    const QPointF across = mapFromScene({2, 2});
    return QRectF(corner, across).normalized();
}

} // namespace pw
