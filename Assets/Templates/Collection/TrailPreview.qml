import Pellowick

// PartTile's ball lies where these put the head of the trail.
WorldObject {
    UITrailRenderer { speed: 58; radius: 8.7; cameraOffset: "0.26,0"; cameraAngle: 118; viewSize: 10 }
}
