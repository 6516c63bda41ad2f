import Pellowick

// A bird on the screen. Its body is about half as high as the item; the tallest hats and longest tails just reach out.
RenderItem {
    property alias view: view
    property alias texture: texture
    property alias skin: skin
    property alias animation: view.animation
    property alias frozen: view.frozen
    property alias silhouette: view.silhouette
    property alias poseStep: view.poseStep

    size: "400,400"
    pivot: "0.5,0.5"
    zoom: height / 140

    // On twos: each new pose draws the figure and its outline again, off the screen.
    SkeletonRenderer { id: view; skeleton: "Art/Birds/Bird.skeleton"; animation: "floppy_birdie"; poseStep: 1 / 30 }
    SkimmoSkeletonUITexture { id: texture; strokeWidth: 28 }
    SkimmoSkeletonSkin { id: skin; bodySkin: "canary-a"; wingSkin: "wing-canary-a" }
}
