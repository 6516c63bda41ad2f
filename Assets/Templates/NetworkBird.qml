import Pellowick

WorldObject {
    // The bird waits for its player to come back.
    NetworkObject { dontDestroyWithOwner: true }
    RigidBody2D { mass: 1; angularDamping: 3 }
    CircleCollider2D { radius: 0.7 }
    SkimmoNetworkBird {}
    Include { source: "Analytics/BirdTracker"; needs: "SkimmoBirdAnalyticsTracker" }
    Include { source: "Birds/StatisticsTracker"; needs: "SkimmoBirdStatisticsTracker" }
}
