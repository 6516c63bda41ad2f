import Pellowick

// As a menu's first child, this makes a tap beside the menu close it.
RectItem {
    Button {}
    TapToCloseListener {}
}
