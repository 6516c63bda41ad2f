import Pellowick

WorldObject {
    SkimmoClientSessionManager {
        persistentSingleton: true
        productionEnvironmentConfig: EnvironmentConfigData { environmentName: "production" }
        matchToken: "5809"
    }
    // Reports what the player does for as long as the session lasts, which is the whole run.
    Include { source: "Analytics/EventListener"; needs: "SkimmoAnalyticsEventListener" }
}
