import Pellowick

WorldObject {
    SkimmoClientSessionManager {
        persistentSingleton: true
        productionEnvironmentConfig: EnvironmentConfigData { environmentName: "production" }
        matchToken: "5809"
    }
}
