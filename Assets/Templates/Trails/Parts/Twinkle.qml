// Glints that stay where they are.
Shed {
    texture: "Art/World/Particles/Spark.svg"
    sortingOrder: -1
    shapeRadius: "0.3,1.5"
    speed: "0,0.5"
    sizeOverLifetime: [0, 1, 0.4, 0.9, 0.3, 0.6, 0]
}
