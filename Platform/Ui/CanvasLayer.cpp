/*
 * Hangs sorted items side by side from the stage and makes up for what they lose by leaving their
 * parents. FollowParents copies the parents' transform and fade onto the layers, FitToScreen
 * places the items again, and Items lists them by depth. The layers are found among the stage's
 * children, so no separate list has to be kept in step.
 */
#include "Platform/Ui/CanvasLayer.h"

#include "Platform/Ui/RectItem.h"
#include "Platform/Ui/Screen.h"

#include <QMatrix4x4>

namespace pw {

class CanvasLayer::ParentTransform final : public QQuickTransform {
public:
    explicit ParentTransform(QQuickItem& layer) : QQuickTransform(&layer) { appendToItem(&layer); }

    void Set(const QTransform& transform) {
        if (std::exchange(_toStage, transform) != transform)
            update();
    }

    void applyTo(QMatrix4x4* matrix) const override { *matrix *= QMatrix4x4(_toStage); }

private:
    QTransform _toStage;
};

namespace {

/// From a rectangle's Quick coordinates, y down from its top left, to the stage's.
QTransform ToStage(const RectItem& item) {
    // World y points up and the stage's down, so terms that cross between x and y change sign.
    // Unturned, a top edge at world y 700 on a screen 1080 high lands at 380.
    const Affine toWorld = item.LocalToWorld();
    const Vec2 topLeft = toWorld.Point({item.LocalRect().Min.X, item.LocalRect().Max.Y});
    return {toWorld.XAxis.X, -toWorld.XAxis.Y, -toWorld.YAxis.X,
            toWorld.YAxis.Y, topLeft.X,        Screen::Size().Y - topLeft.Y};
}

} // namespace

CanvasLayer::CanvasLayer(RectItem& item) : _item(item), _transform(new ParentTransform(*this)) {
    setParentItem(Screen::Stage());
    item.setParentItem(this);
}

std::vector<CanvasLayer*> CanvasLayer::All() {
    std::vector<CanvasLayer*> layers;
    for (QQuickItem* child : Screen::Stage()->childItems()) {
        if (auto* layer = dynamic_cast<CanvasLayer*>(child))
            layers.push_back(layer);
    }
    return layers;
}

std::vector<RectItem*> CanvasLayer::Items() {
    std::vector<CanvasLayer*> layers = All();
    // Stable, because siblings of equal z are drawn in child order: A, B and C at z 0, 0 and 1
    // come out reversed as C, B, A.
    std::ranges::stable_sort(layers, {}, &QQuickItem::z);
    std::vector<RectItem*> items;
    for (CanvasLayer* layer : layers | std::views::reverse)
        items.push_back(&layer->_item);
    return items;
}

bool CanvasLayer::Holds(const RectItem& item) {
    return item._layer != nullptr;
}

void CanvasLayer::FollowParents() {
    for (CanvasLayer* layer : All()) {
        const RectItem* parent = layer->_item.ParentRect();
        layer->_transform->Set(parent ? ToStage(*parent) : QTransform());
        qreal opacity = 1;
        // The layer is no child of these parents, so their fades are multiplied here: two at 0.5
        // give 0.25.
        for (; parent; parent = parent->ParentRect())
            opacity *= parent->opacity();
        layer->setOpacity(opacity);
    }
}

void CanvasLayer::FitToScreen() {
    for (CanvasLayer* layer : All())
        layer->_item.Place();
}

} // namespace pw
