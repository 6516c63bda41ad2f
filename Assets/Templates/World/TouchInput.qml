import Pellowick

// Takes the touches that nothing else wants.
RectItem {
    raycastTarget: true
    Canvas { sortingOrder: -100 }
    SkimmoTouchInputListener {}
}
