import Pellowick

// It ends with the tap, so that the scene is free to explain an egg that will not hatch.
TutorialData {
    tutorialID: "first-egg"
    triggerConditions: [
        IsSceneLoaded { sceneName: "SkimmoEggOpenScene" },
        CompareEggsCount { targetQuantity: 1 }
    ]

    WaitForSeconds { delayInSeconds: 1.5 }
    ShowBackgroundHalftone {}
    ShowCharacter {}
    SetSpeechBubbleText { localized: "TUTORIAL_EGG_FIRST" }
    WaitForScreenTap {}
    SetSpeechBubbleText { localized: "TUTORIAL_EGG_TAP" }
    PointAtTutorialObject { objectID: "DataContainers/Tutorials/Objects/Egg.qml"; offset: "50,30"; scale: 1.2; flipHorizontal: true }
    WaitForScreenTap { showsTapHint: false }
    HidePointer {}
    ScreenTapOpenEggMenu {}
}
