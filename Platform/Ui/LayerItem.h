#pragma once

#include <QQuickItem>

namespace pw {

/// A part of the stage that the screen can hold back while a cover hides it: the world, or a canvas. Its first
/// drawing costs the most (each picture's upload and each new shader state that the renderer makes), so it can be
/// drawn first clipped to a corner of the window, under the cover, which pays for those at the cost of a few pixels.
class LayerItem : public QQuickItem {
public:
    using QQuickItem::QQuickItem;

    bool IsPreparing() const { return _isPreparing; }
    /// Draws it clipped to the window's top left corner, or whole again.
    void SetPreparing(bool preparing);

    /// Said by content that spreads its first drawing over frames, in a frame that prepares the layer and drew only a
    /// part of it, while the window synchronises. The screen then prepares the layer another frame.
    void MarkPartlyPrepared() { _isPartlyPrepared = _isPreparing; }
    /// Whether the last frame's drawing said so, and forgets it.
    bool TakePartlyPrepared() { return std::exchange(_isPartlyPrepared, false); }

    QRectF clipRect() const override;

private:
    bool _isPreparing = false;
    bool _wasClipped = false;
    bool _isPartlyPrepared = false;
};

} // namespace pw
