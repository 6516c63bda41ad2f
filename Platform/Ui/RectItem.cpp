/*
 * Computes each item's rectangle from its parent's size, with y up, and mirrors it into the Quick
 * item, whose y points down. Most setters store their value and call `Place`, which places the
 * children too when the size has changed, and which asks for a new layout. A slot given by a
 * layout group takes the place of anchors and margins until it is cleared or the parent changes.
 * The scene's callbacks for parent, children, activity and transform keep the Quick tree's
 * parents, stacking, visibility and matrix in step.
 */
#include "Platform/Ui/RectItem.h"

#include "Platform/Ui/CanvasLayer.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Screen.h"

#include <QMatrix4x4>
#include <QQmlEngine>

namespace pw {

PW_QML_TYPE(RectItem)

// QML knows no colours until some file has imported Quick, and most of ours do not.
static const Qml::Registration s_loadQuick([] {
    QQmlEngine engine;
    QQmlComponent(&engine).setData("import QtQuick; QtObject {}", {});
});

/// Quick's own scale is uniform and its origins are few.
class RectItem::PivotTransform final : public QQuickTransform {
public:
    explicit PivotTransform(RectItem& item) : QQuickTransform(&item), _item(item) { appendToItem(&item); }

    using QQuickTransform::update;

    void applyTo(QMatrix4x4* matrix) const override {
        // Quick measures from the top: for a size of 200 by 100, a pivot of (0.5, 0) lies at (100,
        // 100). The angle is negated below for the same reason.
        const Vec2 pivot = _item.Size() * Vec2(_item.Pivot().X, 1 - _item.Pivot().Y);
        matrix->translate(pivot.X, pivot.Y);
        matrix->rotate(-_item.LocalRotation(), 0, 0, 1);
        matrix->scale(_item.LocalScale().X, _item.LocalScale().Y);
        matrix->translate(-pivot.X, -pivot.Y);
    }

private:
    RectItem& _item;
};

RectItem::RectItem(std::string_view name) : SceneObject(static_cast<QObject&>(*this)) {
    SetName(name);
    // Stays hidden until `OnActiveInHierarchyChanged` shows it.
    setVisible(false);
}

RectItem::~RectItem() {
    EndLife();
    // Children that are still there must not keep a pointer to this item.
    for (RectItem* child : ChildRects())
        child->_parentRect = nullptr;
}

QQmlListProperty<QObject> RectItem::Content() {
    const auto append = [](QQmlListProperty<QObject>* list, QObject* entry) {
        auto* self = static_cast<RectItem*>(list->object);
        // `Adopt` gets the first try because a `RectItem` is a Quick item too. What it refuses is
        // hung in as decoration if it is a Quick item, and otherwise ignored.
        if (auto* decoration = qobject_cast<QQuickItem*>(entry); !self->Adopt(*entry) && decoration)
            decoration->setParentItem(self);
    };
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

std::vector<RectItem*> RectItem::ChildRects() const {
    std::vector<RectItem*> rects;
    for (SceneObject* child : Children()) {
        if (auto* rect = qobject_cast<RectItem*>(&child->AsQObject()))
            rects.push_back(rect);
    }
    return rects;
}

void RectItem::SetAnchors(Vec2 min, Vec2 max) {
    _anchors = {min, max};
    _hasOwnAnchors = true;
    Place();
    Layout::Request(*this);
}

void RectItem::SetAnchorPreset(Anchor::Preset preset) {
    _preset = preset;
    // The pivot must be set before the anchors, as `SetAnchors` places the item with it.
    if (!_hasOwnPivot)
        _pivot = Anchor::PointOf(preset);
    SetAnchors(Anchor::AreaOf(preset).Min, Anchor::AreaOf(preset).Max);
}

void RectItem::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    _hasOwnPivot = true;
    Place();
    NotifyTransformChanged();
}

void RectItem::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Place();
    NotifyTransformChanged();
}

Vec2 RectItem::LocalPosition() const {
    // In a parent of 400 by 300 with a central pivot the origin is (200, 150), so an item whose
    // pivot lies at (100, 100) from the bottom left gets (-100, -50).
    const Vec2 origin = _parentRect ? _parentRect->Size() * _parentRect->_pivot : Vec2();
    return _rect.Min + Size() * _pivot - origin;
}

void RectItem::SetLocalPosition(Vec2 position) {
    // The anchored position shifts the rectangle one to one, so adding the difference is enough.
    SetAnchoredPosition(_anchoredPosition + position - LocalPosition());
}

Vec2 RectItem::SizeDelta() const {
    if (_slot)
        return Size();
    return {FitsWidth() ? _fittedSize.X : _givenSize.X, FitsHeight() ? _fittedSize.Y : _givenSize.Y};
}

void RectItem::SetSizeDelta(Vec2 size) {
    _givenSize = size;
    Place();
    ContentChanged();
}

void RectItem::SetGivenSize(Vec2 size) {
    // The flag makes the order of assignment irrelevant: an anchor set before the size is kept,
    // and one set after it replaces the centre.
    if (!_hasOwnAnchors)
        _anchors = Anchor::AreaOf(Anchor::Center);
    SetSizeDelta(size);
}

void RectItem::SetOffsets(Vec2 min, Vec2 max) {
    // Between full anchors, a min of (10, 20) and a max of (-30, -40) give a size delta of (-40,
    // -60) and, with a central pivot, a position of (-10, -10): 10 in from the left and 30 from
    // the right.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + (max - min) * _pivot);
}

void RectItem::SetMarginList(const QList<qreal>& sides) {
    _margins = Insets::FromList(sides);
    Place();
}

/// A world object further up stands for the screen, wherever it is in the world.
static Affine LocalToScreen(const RectItem& item) {
    const Affine local = Affine::From(item.LocalPosition(), item.LocalRotation(), item.LocalScale());
    return item.ParentRect() ? LocalToScreen(*item.ParentRect()) * local : local;
}

Rect RectItem::WorldRect() const {
    const Affine toWorld = LocalToScreen(*this);
    const auto [min, max] = LocalRect();
    // A turned item's extremes may lie at any corner, so all four are taken in.
    Rect bounds = Rect::Around(toWorld.Point(min), {});
    for (const Vec2 corner : {max, Vec2(min.X, max.Y), Vec2(max.X, min.Y)})
        bounds = bounds.Including(toWorld.Point(corner));
    return bounds;
}

bool RectItem::ContainsPoint(Vec2 screenPoint) const {
    const Affine toWorld = LocalToScreen(*this);
    // An item scaled to nothing has no inverse transform and contains no point.
    return std::abs(Cross(toWorld.XAxis, toWorld.YAxis)) > 1e-6f &&
           LocalRect().Contains(toWorld.Inverse().Point(screenPoint));
}

// Climbs as long as the parent has a layout group, since each such parent's own size may depend on
// this one.
void RectItem::ContentChanged() {
    Layout::Request(*this);
    if (_parentRect && _parentRect->_layout)
        _parentRect->ContentChanged();
}

Vec2 RectItem::ParentSize() const {
    return _parentRect ? _parentRect->Size() : Screen::Size();
}

void RectItem::SetSlot(std::optional<Rect> slot) {
    // Stopping at an unchanged slot is what lets the rounds of `Layout::Flush` come to an end.
    if (std::exchange(_slot, slot) == slot)
        return;
    Place();
    Layout::Request(*this);
}

void RectItem::Place() {
    const Vec2 parentSize = ParentSize();
    Rect placed;
    if (_slot) {
        placed = *_slot;
    } else {
        const Rect frame = _margins.Inside(parentSize);
        // In a parent of 400 by 300, anchors (0, 0) to (1, 0), a size delta of (-20, 50) and a
        // pivot of (0.5, 0) give x from 10 to 390 and y from 0 to 50. Quick's y is then 300 - 50 =
        // 250.
        placed = {frame.Min + frame.Size() * _anchors.Min - SizeDelta() * _pivot,
                  frame.Min + frame.Size() * _anchors.Max + SizeDelta() * (Vec2(1, 1) - _pivot)};
    }
    _rect = {placed.Min + _anchoredPosition, placed.Max + _anchoredPosition};
    setPosition({_rect.Min.X, parentSize.Y - _rect.Max.Y});

    // Moving changes the size in its last digits, which is no reason to draw everything inside anew.
    if (Distance(Size(), Vec2(width(), height())) < 0.01f)
        return;
    setSize({Width(), Height()});
    if (_transform)
        _transform->update();
    // Children depend on this item's size but not on its position, so a mere move ends above.
    for (RectItem* child : ChildRects())
        child->Place();
    Layout::Request(*this);
}

void RectItem::Mount() {
    // Without a parent the item leaves the Quick tree. It needs a layer if its parent is no
    // `RectItem` or if it has a sorting order.
    if (!Parent() || (_parentRect && !_sortingOrder)) {
        setParentItem(_parentRect);
        _layer.reset();
        return;
    }
    if (!_layer)
        _layer = std::make_unique<CanvasLayer>(*this);
    _layer->setZ(_sortingOrder.value_or(0));
}

void RectItem::OnParentChanged() {
    _parentRect = Parent() ? qobject_cast<RectItem*>(&Parent()->AsQObject()) : nullptr;
    // The slot was measured in the old parent.
    _slot.reset();
    Mount();
    if (!IsAlive())
        return;
    Place();
    Layout::Request(*this);
}

void RectItem::OnChildrenChanged() {
    const QList<QQuickItem*> stack = childItems();
    qsizetype top = -1;
    RectItem* below = nullptr;
    bool isInOrder = true;
    for (RectItem* child : ChildRects()) {
        if (child->parentItem() != this)
            continue;
        // Each child is looked for behind the one before it, and from the first that is missing
        // there, the rest are restacked. With A, C, B stacked for the order A, B, C, just C moves.
        // The first child is always found, so `below` is set by the time it is used.
        isInOrder = isInOrder && (top = stack.indexOf(child, top + 1)) >= 0;
        if (!isInOrder)
            child->stackAfter(below);
        below = child;
    }
    if (_layout)
        ContentChanged();
}

void RectItem::OnActiveInHierarchyChanged() {
    setVisible(IsActiveInHierarchy());
    // Requests are dropped while the item is inactive, so it asks again on waking; when it goes, a
    // parent's group closes the gap.
    ContentChanged();
}

void RectItem::OnTransformChanged() {
    if (_transform)
        _transform->update();
    else if (LocalRotation() != 0 || LocalScale() != Vec2(1, 1))
        _transform = new PivotTransform(*this);
}

} // namespace pw

#include "moc_RectItem.cpp"
