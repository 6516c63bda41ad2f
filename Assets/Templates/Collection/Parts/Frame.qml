import Pellowick

// The dark card of a tile.
Box {
    color: Theme.night
    radius: Theme.radius
    outline: Theme.outline - 1
    lip: 10
    shadow: 8
    raycastTarget: false
}
