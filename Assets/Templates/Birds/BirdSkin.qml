import Pellowick

// A bird in the world. Instantiate it under a container of its own, which it tilts.
WorldObject {
    // Puts its feet on the terrain's top face.
    position: "0,0.45"

    SkeletonRenderer { skeleton: "Art/Birds/Bird.skeleton"; animation: "flap-default" }
    SkimmoSkeletonTexture {}
    SkimmoSkeletonSkin {}
}
