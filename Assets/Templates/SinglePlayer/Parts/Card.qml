import Pellowick

// The frame of a tile.
Box {
    color: Theme.cream
    radius: 44
    outline: Theme.outline
    lip: 14
    lipColor: Theme.sand
    shadow: 16
    raycastTarget: false
}
