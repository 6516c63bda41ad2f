import Pellowick
import "../Templates/App"
import "../Templates/Boot"

Scene {
    Waiting {}
    Splash {}

    AppFlow {
        id: flow
        initState: boot
        homeState: home

        WorldObject {
            SkimmoInitialization_State {
                id: boot
                homeState: flow.launchState
                connectState: flow.connectState
                welcomeTutorialData: "DataContainers/Tutorials/Welcome.qml"
                initializationSteps: [
                    SplashScreenFinished { menusOnly: true },
                    AgeGate { ageGatePopupTemplate: "Boot/AgeGateScreen"; menusOnly: true },
                    ATTTrackingPopup { menusOnly: true },
                    InitializeAnalytics { skimmoAnalyticsTemplate: "Analytics/AnalyticsManager" },
                    InitializeBrainCloud { brainCloudClientSessionManagerTemplate: "App/SessionManager" },
                    InitializeCatalogs {},
                    LoadOfflineContent {},
                    AuthenticateUser { menusOnly: true },
                    LoadOnlineContent { menusOnly: true },
                    InitializeRemoteConfig {
                        managerTemplate: "App/RemoteConfig"
                        remoteConfigProvider: RemoteConfigProviderByteBrew {}
                        cachedRemoteConfigProvider: RemoteConfigProviderPrefs {}
                    },
                    InitializeInAppPurchasing { skimmoPurchasingManagerTemplate: "Store/Purchasing"; menusOnly: true },
                    ProcessAnimationSeenFlags {},
                    FirstTimeUserSetup { firstTimeUserUITemplate: "Boot/NameScreen"; menusOnly: true },
                    InstantiateStartupObjects {
                        objectTemplates: ["Ads/AdsManager", "Tutorial/TutorialOverlay", "Review/AppReviewRequester"]
                    }
                ]
            }
        }
        WorldObject { SkimmoHome_State { id: home; connectState: flow.connectState } }
        WorldObject { SkimmoDeepLinkManager { homeState: home } }
        WorldObject {
            ConnectPanelsLoader {
                homeTemplate: "Multiplayer/Development/ConnectPanels"
                matchTemplate: "Multiplayer/Development/MatchPanels"
            }
        }
    }
}
