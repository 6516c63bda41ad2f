import Pellowick

// A dark plate that keeps a counter or a caption readable over any scenery.
Box {
    size: "280,84"
    color: Theme.night
    radius: 999
    outline: Theme.outline - 1
    raycastTarget: false
}
