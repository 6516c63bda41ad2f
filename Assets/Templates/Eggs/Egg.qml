import Pellowick

RenderItem {
    readonly property alias view: view
    readonly property alias controller: controller

    size: "600,700"
    zoom: 2

    SkeletonRenderer { id: view; skeleton: "Art/Egg/Egg.skeleton"; skin: "common"; animation: "idle" }
    EggOpenSkeletonController { id: controller; skeletonView: view; showBirdieEventName: "show-birdie" }
}
