import Pellowick

WorldObject {
    SkimmoRemoteConfigManager { persistentSingleton: true }
}
