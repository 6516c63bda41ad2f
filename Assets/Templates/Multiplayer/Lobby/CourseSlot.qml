import Pellowick

// Takes an equal share of its row, and makes its tile fill it.
RectItem {
    id: slot

    LayoutElement { preferredSize: "1,1"; flexible: 1 }
    GridLayout { columns: 1; cellSize: Qt.point(slot.width, slot.height) }
}
