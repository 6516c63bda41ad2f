// The star of a comic-strip blow.
Burst { texture: "Art/Effects/Pow.svg"; burst: 1; lifetime: "0.22,0.22"; sizeOverLifetime: [0.6, 1, 0.9, 0] }
