/*
 * Draws a box by working out its colours and handing them with its measures to a `BoxNode`, and
 * rounds the clipping of a `Mask`. The mask draws nothing itself: it replaces the points of the
 * clip node that Quick makes for it.
 */
#include "Platform/Ui/Box.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Ui/Drawing/BoxNode.h"

namespace pw {

PW_QML_TYPE(Box)
PW_QML_TYPE(Mask)

namespace {

constexpr float ShadowOpacity = 0.28f;

QColor Lightened(const QColor& color, float share) {
    return QColor::fromRgbF(std::lerp(color.redF(), 1.f, share), std::lerp(color.greenF(), 1.f, share),
                            std::lerp(color.blueF(), 1.f, share), color.alphaF());
}

/// Shade that is richer as well as darker; merely darker looks dirty.
QColor Shaded(const QColor& color) {
    float hue = color.hsvHueF();
    // Oranges and yellows shift towards red as they darken.
    if (hue > 0.05f && hue < 0.18f)
        hue -= 0.025f;
    // Greys have a hue of -1; they must stay at zero saturation, or the shade would take on a
    // tint.
    const float saturation = hue < 0 ? 0 : std::min(1.f, color.hsvSaturationF() + 0.14f);
    return QColor::fromHsvF(hue, saturation, color.valueF() * 0.8f);
}

QSGClipNode* FindClipNode(QSGNode* node) {
    while (node && node->type() != QSGNode::ClipNodeType)
        node = node->firstChild();
    return static_cast<QSGClipNode*>(node);
}

} // namespace

QSGNode* Box::Paint(QSGNode* node) {
    QColor face = GetColor();
    // The colour's own alpha is overwritten here; the box's opacity is passed separately below.
    face.setAlpha(_isHollow ? 0 : 255);
    QColor shadow = Theme::Ink;
    shadow.setAlphaF(ShadowOpacity);

    // A node passed in is one that an earlier call returned, hence the cast.
    auto* box = node ? static_cast<BoxNode*>(node) : new BoxNode;
    box->SetLook({.Bounds = boundingRect(),
                  .Radius = _radius,
                  .Outline = _outline,
                  .Lip = _lip,
                  .Shadow = _shadow,
                  .Top = Shown(Lightened(face, _sheen)),
                  .Bottom = Shown(face),
                  .OutlineColor = Shown(_outlineColor),
                  .LipColor = Shown(_lipColor.isValid() ? _lipColor : Shaded(face)),
                  .ShadowColor = shadow,
                  .Opacity = std::min(Alpha(), 1.f),
                  .Pixel = 1 / PixelsPerUnit()});
    return box;
}

Mask::Mask() {
    // Without this flag Quick would not call `updatePaintNode`; `setClip` provides the clip node
    // it looks for.
    setFlag(ItemHasContents);
    setClip(true);
}

void Mask::geometryChange(const QRectF& current, const QRectF& previous) {
    RectItem::geometryChange(current, previous);
    // A new size needs the rounded edge worked out again.
    update();
}

// Quick has just given the clip a rectangle, as a strip of points; this rounds it.
QSGNode* Mask::updatePaintNode(QSGNode*, UpdatePaintNodeData* data) {
    QSGClipNode* clip = FindClipNode(data->transformNode);
    if (!clip || _radius <= 0)
        return nullptr;

    const std::vector<QPointF> edge = RoundedEdge(boundingRect(), _radius, 8);
    clip->geometry()->allocate(int(edge.size()));
    QSGGeometry::Point2D* strip = clip->geometry()->vertexDataAsPoint2D();
    for (size_t i = 0; i < edge.size(); ++i) {
        // Takes points alternately from the front and the back, as a triangle strip needs: 0, 5,
        // 1, 4, 2, 3 for six.
        const QPointF& point = edge[i % 2 ? edge.size() - 1 - i / 2 : i / 2];
        strip[i].set(point.x(), point.y());
    }
    // While marked rectangular, the renderer may clip to the plain rectangle and ignore these
    // points.
    clip->setIsRectangular(false);
    clip->markDirty(QSGNode::DirtyGeometry);
    return nullptr;
}

} // namespace pw

#include "moc_Box.cpp"
