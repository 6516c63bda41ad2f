import Pellowick

// Created at start-up only for a player above the tracking age.
WorldObject {
    SkimmoAnalyticsManager {
        persistentSingleton: true
        tarvoAnalyticsImplementations: [TarvoAnalyticsByteBrew {}]
    }
}
