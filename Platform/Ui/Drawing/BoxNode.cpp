/*
 * Builds a box as a single triangle mesh. Contours turns the look into nested outlines, from the
 * shadow's rim in to the face; RoundedEdge gives each of them the same number of points, and
 * SetLook joins neighbours into rings and fills the innermost. Colours blend between neighbouring
 * contours, so a sharp change is made by two contours about one pixel apart, and a flat band by
 * two of the same colour.
 */
#include "Platform/Ui/Drawing/BoxNode.h"

#include "Platform/Core/Math.h"
#include "Platform/Ui/Drawing/QuadNode.h"

#include <QSGVertexColorMaterial>

namespace pw {

namespace {

/// One closed line of vertices, shaded from `Top` to `Bottom`.
struct Contour {
    QRectF Bounds;
    float Radius;
    VertexColor Top, Bottom;
};

// A negative amount grows the rectangle. A positive one stops at half the shorter side, where the
// rectangle is a line, as going further would turn it inside out.
QRectF Inset(const QRectF& rect, float by) {
    by = std::min<float>(by, std::min(rect.width(), rect.height()) / 2);
    return rect.adjusted(by, by, -by, -by);
}

/// From the outside in.
std::vector<Contour> Contours(const BoxNode::Look& look) {
    const auto shade = [&](const QColor& color) { return VertexColor(color, look.Opacity); };
    const float radius = std::min<float>(look.Radius, std::min(look.Bounds.width(), look.Bounds.height()) / 2);
    const float half = look.Pixel / 2;

    std::vector<Contour> contours;
    // `raise` lifts the bottom edge alone, and a negative one lowers it. The radius shrinks with
    // the inset, which keeps the corners concentric.
    const auto add = [&](float inset, float raise, VertexColor top, VertexColor bottom) {
        QRectF bounds = Inset(look.Bounds, inset);
        bounds.setHeight(std::max(0., bounds.height() - raise));
        contours.push_back({bounds, std::max(0.f, radius - inset), top, bottom});
    };

    if (look.Shadow > 0) {
        const VertexColor shadow = shade(look.ShadowColor);
        // With a shadow of 10 the rim lies 6 out at the sides and 16 below, and the full colour
        // reaches about 6 below. The top is then pulled back to the box's own edge, so that no
        // shadow shows above it.
        add(-look.Shadow * 0.6f, -look.Shadow, {}, {});
        contours.back().Bounds.setTop(look.Bounds.top() - half);
        add(-half, -look.Shadow * 0.6f, shadow, shadow);
        add(-half, 0, shadow, shadow);
    } else if (radius > 0) {
        add(-half, 0, {}, {});
    }
    // With a contour outside it, the box starts half a pixel in, so the blend straddles the true
    // edge. A square box without a shadow has none and fills its bounds exactly.
    const float edge = contours.empty() ? 0 : half;
    if (look.Outline > 0) {
        const VertexColor outline = shade(look.OutlineColor);
        add(edge, 0, outline, outline);
        add(std::max(edge, look.Outline - half), 0, outline, outline);
    }
    // An outline of 3 with a pixel of 1 is solid from 0.5 to 2.5 and has blended into the face by
    // 3.5.
    const float face = look.Outline > 0 ? look.Outline + half : edge;
    if (look.Lip > 0) {
        const VertexColor lip = shade(look.LipColor);
        // The lip has no height at the top, but the outline is smoothed into its colour there.
        add(face, 0, shade(look.Top), lip);
        add(face, std::max(0.f, look.Lip - look.Pixel), shade(look.Top), lip);
    }
    add(face, look.Lip, shade(look.Top), shade(look.Bottom));
    return contours;
}

} // namespace

std::vector<QPointF> RoundedEdge(const QRectF& rect, float radius, int cornerSteps) {
    radius = std::min<float>(radius, std::min(rect.width(), rect.height()) / 2);
    const QRectF core = rect.adjusted(radius, radius, -radius, -radius);
    const QPointF centres[] = {core.bottomRight(), core.bottomLeft(), core.topLeft(), core.topRight()};

    std::vector<QPointF> points;
    points.reserve(4 * (cornerSteps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= cornerSteps; ++step) {
            // Starts at the right edge and turns towards the bottom, as y points down. With no
            // steps each corner is one point, and the divisor of at least 1 avoids dividing zero
            // by zero.
            const float angle = (corner + float(step) / std::max(cornerSteps, 1)) * Pi / 2;
            points.push_back(centres[corner] + QPointF(std::cos(angle), std::sin(angle)) * radius);
        }
    }
    return points;
}

BoxNode::BoxNode() {
    setFlags(OwnsGeometry | OwnsMaterial);
    setMaterial(new QSGVertexColorMaterial);
    setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
    geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
}

void BoxNode::SetLook(const Look& look) {
    const std::vector<Contour> contours = Contours(look);
    const bool hasFace = look.Bottom.alpha() > 0;
    // The outermost contour has the largest radius, so its step count is fine enough for those
    // inside. A radius of 16 pixels gives 4 × 1.2, rounded up to 5 steps and 24 points.
    const float roundness = contours.front().Radius / look.Pixel;
    const int cornerSteps = std::min(24, int(std::ceil(std::sqrt(roundness) * 1.2f)));
    const int points = 4 * (cornerSteps + 1);
    const int rings = int(contours.size()) - 1;
    // Six indices for each quad between two contours, and three for each of the face's triangles.
    // The loops below must write exactly this many.
    geometry()->allocate((rings + 1) * points, rings * points * 6 + (hasFace ? (points - 2) * 3 : 0));

    QSGGeometry::ColoredPoint2D* vertex = geometry()->vertexDataAsColoredPoint2D();
    for (const auto& [bounds, radius, top, bottom] : contours) {
        for (const QPointF& point : RoundedEdge(bounds, radius, cornerSteps)) {
            // From 0 at the contour's top to 1 at its bottom; the lower limit on the height keeps
            // a flattened contour from dividing by zero.
            const float down = (point.y() - bounds.top()) / std::max(bounds.height(), 1.);
            const auto mix = [&](uchar a, uchar b) { return uchar(qRound(a + (b - a) * down)); };
            (vertex++)->set(point.x(), point.y(), mix(top.Red, bottom.Red), mix(top.Green, bottom.Green),
                            mix(top.Blue, bottom.Blue), mix(top.Alpha, bottom.Alpha));
        }
    }

    quint16* index = geometry()->indexDataAsUShort();
    for (int outer = 0; outer < rings * points; outer += points) {
        for (int i = 0; i < points; ++i) {
            const int a = outer + i, b = outer + (i + 1) % points;
            for (const int corner : {a, b, a + points, b, b + points, a + points})
                *index++ = corner;
        }
    }
    // The face zigzags between its two sides; a fan's slivers are slow to fill in software.
    const int face = rings * points;
    // Ends when the sides meet, after `points - 2` triangles. Four points give 0, 3, 1 and then 1,
    // 3, 2.
    for (int low = 0, high = points - 1; hasFace && high - low > 1;) {
        *index++ = face + low;
        *index++ = face + high;
        *index++ = face + ((high - low) % 2 ? ++low : --high);
    }
    markDirty(DirtyGeometry);
}

} // namespace pw
