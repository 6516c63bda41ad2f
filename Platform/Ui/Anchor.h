#pragma once

#include "Platform/Core/Math.h"

#include <QList>
#include <QObject>

namespace pw {

namespace Anchor {
Q_NAMESPACE

/// Places in a rectangle: the common anchorings of an item, and the alignments of text and layouts.
enum Preset {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    // These stretch along a side, or through the middle.
    TopEdge,
    BottomEdge,
    LeftEdge,
    RightEdge,
    FillWidth,
    FillHeight,
    Fill,
};
Q_ENUM_NS(Preset)

/// In shares of the rectangle, from its bottom left.
Rect AreaOf(Preset preset);
Vec2 PointOf(Preset preset);

} // namespace Anchor

/// A distance from each side. In QML: `20`, `[sideways, upAndDown]` or `[left, top, right, bottom]`.
struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    static Insets FromList(const QList<qreal>& sides);
    QList<qreal> ToList() const { return {Left, Top, Right, Bottom}; }

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
    /// What is left of a rectangle of that size whose bottom left is the origin.
    Rect Inside(Vec2 size) const { return {{Left, Bottom}, size - Vec2(Right, Top)}; }
};

} // namespace pw
