import Pellowick

// Placeholders: no server accepts them.
BrainCloudServerConfigData {
    appId: "123456"
    serverSecret: "abc123-def456-ghi789"
}
