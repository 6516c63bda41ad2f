import Pellowick

// It cannot be skipped: the announcement has no Next button until the last step.
TutorialData {
    tutorialID: "superstars"
    triggerConditions: IsMenuShown { menu: "SuperStarUnlockMenu" }

    WaitForSeconds { delayInSeconds: 2 }
    ShowBackgroundHalftone {}
    ShowCharacter {}
    SetSpeechBubbleText { localized: "TUTORIAL_SUPERSTARS_DONE" }
    WaitForScreenTap {}
    SetSpeechBubbleText { localized: "TUTORIAL_SUPERSTARS_NEXT" }
    WaitForScreenTap {}
    HideSpeechBubble {}
    HideCharacter {}
    HideBackgroundHalftone {}
    SuperStarUnlockMenuShowRewards {}
}
