/*
 * Keeps a nested canvas at a fixed distance in sorting order from its root, by comparing the
 * root's order in each frame and applying the override again when it has changed.
 */
#include "Scripts/UI/Screen/CanvasRelativeSortOverride.h"

namespace pw {

PW_QML_TYPE(CanvasRelativeSortOverride)

void CanvasRelativeSortOverride::ApplySortOverride() {
    // Relative to itself, a canvas would climb in every frame.
    if (&_canvas->RootCanvas() == _canvas)
        return;
    // With a root at 100 and a RelativeSortOrder of 5 the canvas gets 105, and 100 is remembered
    // for the comparison.
    _lastRootCanvasSortingOrder = _canvas->RootCanvas().SortingOrder();
    _canvas->SetOverrideSorting(true);
    _canvas->SetSortingOrder(_lastRootCanvasSortingOrder + RelativeSortOrder);
}

void CanvasRelativeSortOverride::OnCreated() {
    _canvas = &Require<Canvas>();
    ApplySortOverride();
}

void CanvasRelativeSortOverride::OnFrameUpdate() {
    if (_canvas->RootCanvas().SortingOrder() != _lastRootCanvasSortingOrder)
        ApplySortOverride();
}

} // namespace pw

#include "moc_CanvasRelativeSortOverride.cpp"
