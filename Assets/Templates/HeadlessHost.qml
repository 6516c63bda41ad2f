import Pellowick

// The least that can run a hole: for tests, benchmarks and tools.
WorldObject {
    SkimmoClientSessionManager { productionEnvironmentConfig: EnvironmentConfigData {} }
    NetworkManager {
        playerTemplate: "NetworkPlayer"
        networkTemplates: ["NetworkBird"]
    }
    SkimmoGame {}
}
