#pragma once

#include <QColor>
#include <QRectF>
#include <QSGGeometryNode>

#include <vector>

namespace pw {

/// The edge of a rounded rectangle, clockwise on screen. Always the same number of points for one `cornerSteps`, so
/// that two edges can be joined into a ring.
std::vector<QPointF> RoundedEdge(const QRectF& rect, float radius, int cornerSteps);

/// A rounded box as coloured triangles. Shadow, outline, lip and face are rings round one another: no pixel is painted
/// twice and no texture is read, which is what keeps large panels cheap without a graphics card.
class BoxNode : public QSGGeometryNode {
public:
    struct Look {
        QRectF Bounds;
        float Radius = 0, Outline = 0, Lip = 0, Shadow = 0;
        QColor Top, Bottom, OutlineColor, LipColor, ShadowColor;
        float Opacity = 1;
        /// The size of a pixel, over which edges are smoothed.
        float Pixel = 1;
    };

    BoxNode();
    void SetLook(const Look& look);
};

} // namespace pw
