import Pellowick

// The small print at the foot of a tile's picture.
Label { anchor: Anchor.BottomEdge; margins: [26, 0, 26, 130]; size: "0,44"; fontSize: 32 }
