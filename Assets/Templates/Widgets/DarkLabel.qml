import Pellowick

// Text on a light ground.
Label {
    color: Theme.ink
    outline: 0
}
