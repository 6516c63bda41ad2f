/*
 * Settles which items get a place of their own in the screen's order. The setters store their
 * value and end in Apply, which gives the item its order or none, mounts it and tells its parent;
 * until OnCreated has run they only store.
 */
#include "Platform/Ui/Canvas.h"

namespace pw {

PW_QML_TYPE(Canvas)

int Canvas::SortingOrder() const {
    const Canvas* outer = _isAttached && !_overridesSorting ? Outer() : nullptr;
    return outer ? outer->SortingOrder() : _sortingOrder;
}

void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    Apply();
}

void Canvas::SetOverrideSorting(bool overrides) {
    _overridesSorting = overrides;
    Apply();
}

void Canvas::SetOwnOrder(int order) {
    _overridesSorting = true;
    SetSortingOrder(order);
}

Canvas& Canvas::RootCanvas() {
    Canvas* outer = Outer();
    return outer ? outer->RootCanvas() : *this;
}

Canvas* Canvas::Outer() const {
    for (RectItem* item = RectTransform().ParentRect(); item; item = item->ParentRect()) {
        if (auto* canvas = item->GetComponent<Canvas>())
            return canvas;
    }
    return nullptr;
}

void Canvas::OnCreated() {
    _isAttached = true;
    Apply();
}

void Canvas::Apply() {
    if (!_isAttached)
        return;
    RectItem& item = RectTransform();
    // A nested canvas that does not override leaves its item without an order, even if 5 is stored
    // here; SortingOrder then answers with the outer canvas's.
    item._sortingOrder = _overridesSorting || !Outer() ? std::optional(_sortingOrder) : std::nullopt;
    item.Mount();
    if (item.ParentRect())
        item.ParentRect()->OnChildrenChanged();
}

} // namespace pw

#include "moc_Canvas.cpp"
