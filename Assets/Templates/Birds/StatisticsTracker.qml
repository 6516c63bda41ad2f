import Pellowick

// Goes under every bird, in the programs that keep the player's statistics.
WorldObject {
    objectName: "StatisticsTracker"
    SkimmoBirdStatisticsTracker {}
}
