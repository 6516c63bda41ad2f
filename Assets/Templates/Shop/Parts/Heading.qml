import Pellowick

// The top line of a tile.
Label { anchor: Anchor.TopEdge; margins: [28, 24, 28, 0]; size: "0,62"; fontSize: 48 }
