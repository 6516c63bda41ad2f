import Pellowick

Box {
    color: "#80fff6e0"
    radius: 44
    raycastTarget: false
}
