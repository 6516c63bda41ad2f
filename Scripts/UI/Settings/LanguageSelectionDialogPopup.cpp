/*
 * Fills a popup with one button per available locale and applies the one clicked. The list is
 * rebuilt on each entry. A click travels from CustomButton through the button's
 * OnLanguageSelectedEvent to the popup, which sets the locale and pops itself. The object is
 * destroyed after the exit, once it is out of the stack.
 */
#include "Scripts/UI/Settings/LanguageSelectionDialogPopup.h"

#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Infrastructure/Extensions/TransformExtensions.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(LanguageSelectionButton)
PW_QML_TYPE(LanguageSelectionDialogPopup)

namespace {

constexpr float FadeDuration = 0.3f;

} // namespace

void LanguageSelectionButton::OnCreated() {
    Require<CustomButton>().OnClick.Subscribe(this, &LanguageSelectionButton::OnButtonClicked);
}

void LanguageSelectionButton::SetLocale(const Locale& locale) {
    _locale = locale;
    _txtLanguageText->SetText(locale.NativeName);
    // Compared only here, so a later change of locale does not move the mark until the buttons are
    // rebuilt.
    _selectedMark->SetActive(locale == Localization::SelectedLocale());
}

void LanguageSelectionDialogPopup::OnStarted() {
    MenuPanel::OnStarted();
    Push(true, true);
}

// Without the base's step, so that the header keeps its buttons.
void LanguageSelectionDialogPopup::OnPreEnterTransition() {
    // Removes the buttons of an earlier entry, or each language would be listed twice. Anything
    // else placed under _content goes too.
    DestroyButtons();
    for (const Locale& locale : Localization::AvailableLocales()) {
        auto& button = Instantiate<LanguageSelectionButton>(_languageSelectionButtonTemplate, _content);
        button.SetLocale(locale);
        button.OnLanguageSelectedEvent.Subscribe(this, &LanguageSelectionDialogPopup::OnLanguageSelected);
    }
}

void LanguageSelectionDialogPopup::DestroyButtons() {
    TransformExtensions::DestroyAllChildren(*_content);
}

Task<> LanguageSelectionDialogPopup::EnterTransition() {
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 1, FadeDuration).AsTask(),
                   OverlayBackground::Instance()->ShowBackground(GetCanvas(), FadeDuration));
}

Task<> LanguageSelectionDialogPopup::ExitTransition() {
    // Leaves the dimmer up, unlike SettingsMenu::ExitTransition.
    return Tweens::Fade(&GetCanvasGroup(), 0, FadeDuration).AsTask();
}

void LanguageSelectionDialogPopup::OnPostExitTransition() {
    MenuPanel::OnPostExitTransition();
    if (!IsInStack())
        Object().Destroy();
}

void LanguageSelectionDialogPopup::OnLanguageSelected(const Locale& locale) {
    Log::Info("Selected language: {0}", locale.NativeName);
    Localization::SetSelectedLocale(locale);
    // The locale refers to a field of the clicked button, which goes with the popup, so it is used
    // only before the pop.
    Pop();
}

} // namespace pw

#include "moc_LanguageSelectionDialogPopup.cpp"
