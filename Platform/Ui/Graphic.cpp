/*
 * Turns changes of look, size and visibility into repaint requests, and decides whether there is
 * anything to paint. The scene graph answers a request by calling `updatePaintNode`, which leaves
 * the drawing itself to the subclass's `Paint`.
 */
#include "Platform/Ui/Graphic.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Ui/Drawing/QuadNode.h"
#include "Platform/Ui/Screen.h"

namespace pw {

PW_QML_BASE(Graphic)

Graphic::Graphic() {
    setFlag(ItemHasContents);
    connect(this, &Graphic::LookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::update);
}

void Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) == color)
        return;
    update();
    Q_EMIT ColorChanged();
}

void Graphic::SetMaterial(Material material) {
    if (std::exchange(_material, material) != material)
        Q_EMIT LookChanged();
}

void Graphic::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled)
        update();
}

QColor Graphic::Shown(const QColor& color) const {
    return _material == Material::Greyscale ? Desaturated(color) : color;
}

float Graphic::PixelsPerUnit() const {
    const Vec2 scale = WorldScale();
    // A world scale of 2 doubles the pixels, while 0.5 still counts as 1.
    return Screen::Scale() * std::max({1.f, std::abs(scale.X), std::abs(scale.Y)});
}

void Graphic::geometryChange(const QRectF& current, const QRectF& previous) {
    RectItem::geometryChange(current, previous);
    if (current.size() != previous.size())
        update();
}

QSGNode* Graphic::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // A hidden item keeps its node as it was; becoming visible asks for an update.
    if (!isVisible())
        return node;
    QSGNode* painted = _isEnabled && _color.A > 0 && width() > 0 && height() > 0 ? Paint(node) : nullptr;
    // The old node is this item's to delete once it is no longer returned, so `Paint` must return
    // null without deleting it.
    if (!painted)
        delete node;
    return painted;
}

} // namespace pw

#include "moc_Graphic.cpp"
