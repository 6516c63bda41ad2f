import Pellowick

// One lesson on each hole of the training course. Until a lesson is learnt, the cup sends the bird back to the tee.
TutorialData {
    readonly property string flapLeft: "DataContainers/Tutorials/Objects/FlapLeft.qml"
    readonly property string flapRight: "DataContainers/Tutorials/Objects/FlapRight.qml"

    component PointLeft: PointAtTutorialObject { offset: "-20,-10"; flipHorizontal: true }
    component PointRight: PointAtTutorialObject { offset: "20,-10" }

    tutorialID: "welcome"
    isSkippable: true
    completeActions: ExitGameplay { forceStackMainMenu: true }

    // Flapping.
    LoadTutorialCourse { holeNumber: 1 }
    WaitForSceneLoad { sceneName: "SkimmoGameScene" }
    HideTutorialObject { objectID: "DataContainers/Tutorials/Objects/FlapCounters.qml" }
    HideButton { objectID: flapLeft }
    HideButton { objectID: flapRight }
    WaitForCameraShowcaseHoleAnimation {}
    SubscribeGameplayRestartHoleWorkaround {}
    ShowBackgroundHalftone {}
    ShowCharacter {}
    SetSpeechBubbleText { localized: "TUTORIAL_WELCOME_HELLO" }
    ShowSkipButton {}
    WaitForScreenTap {}
    HideSpeechBubble {}
    HideCharacter {}
    HideBackgroundHalftone {}
    ShowCharacter { raised: true }
    SetSpeechBubbleText { localized: "TUTORIAL_WELCOME_FLAP" }
    ShowButton { objectID: flapRight }
    PointRight { objectID: flapRight }
    DisableClickTrap {}
    WaitForFlapInput {}
    UnsubscribeGameplayRestartHoleWorkaround {}
    ShowButton { objectID: flapLeft }
    SetSpeechBubbleText { localized: "TUTORIAL_WELCOME_FLAP_ON" }
    HidePointer {}
    WaitForPlayerToEnterCup {}
    HideSpeechBubble {}

    // Both buttons.
    LoadTutorialCourse { holeNumber: 2 }
    WaitForCameraShowcaseHoleAnimation {}
    SubscribeGameplayRestartHoleWorkaround {}
    SetSpeechBubbleText { localized: "TUTORIAL_WELCOME_TURN" }
    PointRight { objectID: flapRight }
    WaitForFlapInput {}
    UnsubscribeGameplayRestartHoleWorkaround {}
    WaitForSeconds { delayInSeconds: 0.6 }
    SetSpeechBubbleText { localized: "TUTORIAL_WELCOME_TURN_BACK" }
    PointLeft { objectID: flapLeft }
    WaitForPlayerToEnterCup {}
    HidePointer {}
    HideSpeechBubble {}

    // Gliding.
    LoadTutorialCourse { holeNumber: 3 }
    WaitForCameraShowcaseHoleAnimation {}
    SubscribeGameplayRestartHoleWorkaround {}
    SetSpeechBubbleText { localized: "TUTORIAL_WELCOME_GLIDE" }
    PointRight { objectID: flapRight; animationType: PointAtTutorialObject.Hold }
    WaitForBirdFlightState { flightState: WaitForBirdFlightState.GLIDING }
    UnsubscribeGameplayRestartHoleWorkaround {}
    WaitForSeconds { delayInSeconds: 1 }
    HidePointer {}
    SetSpeechBubbleText { localized: "TUTORIAL_WELCOME_GLIDE_ON" }
    WaitForPlayerToEnterCup {}
    HideSpeechBubble {}

    // The dive-bomb.
    LoadTutorialCourse { holeNumber: 4 }
    WaitForCameraShowcaseHoleAnimation {}
    SubscribeGameplayRestartHoleWorkaround {}
    SetSpeechBubbleText { localized: "TUTORIAL_WELCOME_DIVE" }
    PointRight { objectID: flapRight; animationType: PointAtTutorialObject.Hold }
    PointLeft { objectID: flapLeft; animationType: PointAtTutorialObject.Hold; pointerType: TutorialPointer.Secondary }
    WaitForDiveBombInput {}
    UnsubscribeGameplayRestartHoleWorkaround {}
    HidePointer {}
    HidePointer { pointerType: TutorialPointer.Secondary }
    SetSpeechBubbleText { localized: "TUTORIAL_WELCOME_DIVE_ON" }
    WaitForPlayerToEnterCup {}

    EnableClickTrap {}
    HideSpeechBubble {}
    HideCharacter {}
    HideSkipButton {}
    ShowBackgroundHalftone {}
    ShowCharacter { position: TutorialCharacter.Right }
    SetSpeechBubbleText { localized: "TUTORIAL_WELCOME_DONE" }
    WaitForScreenTap {}
}
