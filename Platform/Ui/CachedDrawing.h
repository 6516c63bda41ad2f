#pragma once

#include "Platform/Ui/RectItem.h"

#include <QPointer>

class QQuickShaderEffectSource;

namespace pw {

/// Draws its item, and everything on it, into a picture of the window's own pixels, and shows that in the item's place.
/// The picture is drawn again only when something in it changes, or the item moves or fades; for parts of a screen
/// that stand still over moving scenery, which then cost one picture a frame instead of every layer of their boxes,
/// letters and icons. A child with a canvas of its own is drawn apart, as before.
///
/// While something in the item keeps moving, as a ripple runs through a logo's letters or a glint over a button, the
/// item is drawn directly, and in its picture again once it has stood still for some frames.
///
/// The picture holds the rectangles of the item and its children, out to `margin` round them for shadows and
/// outlines, as far as they are on the screen. An item that is turned is drawn directly, as it is without one.
class CachedDrawing : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(float margin MEMBER Margin)

public:
    ~CachedDrawing() override;

    /// In screen units.
    float Margin = 18;

    /// Brings every picture up to date with where its item now is. The screen calls it at the end of each frame.
    static void FollowItems();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    /// What the picture holds, in the item's Quick coordinates, and its size in pixels.
    struct Placement {
        QRectF Source;
        QSize Pixels;
        bool operator==(const Placement&) const = default;
    };

    void Follow();
    /// Counts the frames in which something in the item moved, or did not.
    bool DrawsDirectly();
    /// None if nothing of the item is on the screen, or it is turned.
    std::optional<Placement> Place() const;
    void Release();

    QPointer<QQuickShaderEffectSource> _view;
    std::optional<Placement> _placement;
    int _movingFrames = 0;
    int _stillFrames = 0;
    bool _isDirect = false;
};

} // namespace pw
