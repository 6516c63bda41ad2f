import Pellowick

WorldObject {
    NetworkObject {}
    SkimmoNetworkPlayer {}
}
