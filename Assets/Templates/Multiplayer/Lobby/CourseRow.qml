import Pellowick

RectItem {
    size: "1,380"

    RowLayout { stretch: true; spacing: 26 }
}
