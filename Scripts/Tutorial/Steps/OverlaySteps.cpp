/*
 * Applies overlay steps to the objects that the tutorial manager holds. Changing the bubble's text
 * waits for its animations, while the click trap and the pointer are switched at once.
 */
#include "Scripts/Tutorial/Steps/OverlaySteps.h"

namespace pw {

PW_QML_TYPE(ShowBackgroundOverlay)
PW_QML_TYPE(HideBackgroundOverlay)
PW_QML_TYPE(ShowBackgroundHalftone)
PW_QML_TYPE(HideBackgroundHalftone)
PW_QML_TYPE(ShowCharacter)
PW_QML_TYPE(HideCharacter)
PW_QML_TYPE(ShowSpeechBubble)
PW_QML_TYPE(HideSpeechBubble)
PW_QML_TYPE(SetSpeechBubbleText)
PW_QML_TYPE(ShowSkipButton)
PW_QML_TYPE(HideSkipButton)
PW_QML_TYPE(EnableClickTrap)
PW_QML_TYPE(DisableClickTrap)
PW_QML_TYPE(HidePointer)

Task<> SetSpeechBubbleText::Run(CancellationToken) {
    const Ref<TutorialSpeechBubble> bubble = &TutorialManager::Singleton()->SpeechBubble();
    // The old text leaves before the new one is set, so the words never change in view. A bubble
    // that is not shown skips this wait.
    co_await bubble->Hide();
    // An empty reference is only logged, and the bubble still comes back.
    if (_stringReference.IsEmpty())
        Log::Error("Speech bubble text is not using a localization string.");
    bubble->SetText(_stringReference.GetLocalizedString());
    co_await bubble->Show();
}

Task<> EnableClickTrap::Run(CancellationToken) {
    TutorialManager::Singleton()->ClickTrap().SetActive(true);
    return {};
}

Task<> DisableClickTrap::Run(CancellationToken) {
    TutorialManager::Singleton()->ClickTrap().SetActive(false);
    return {};
}

Task<> HidePointer::Run(CancellationToken) {
    TutorialManager::Singleton()->GetPointer(_pointerType).Object().SetActive(false);
    return {};
}

} // namespace pw

#include "moc_OverlaySteps.cpp"
