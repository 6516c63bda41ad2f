/*
 * Backs three rows of the settings, each with a button whose click runs one handler. The flap
 * controls row keeps its state in SettingsManager, and Select writes setting and label together.
 * The language row does not change the language itself: it opens the picker and follows
 * SelectedLocaleChanged. The support row gathers device and account details into a mailto link for
 * URLHandler.
 */
#include "Scripts/UI/Settings/ButtonSettingUI.h"

#include "Platform/Localization/Localization.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"
#include "Scripts/Infrastructure/Utilities/AppVersion.h"
#include "Scripts/UI/Links/URLHandler.h"
#include "Scripts/UI/Settings/LanguageSelectionDialogPopup.h"
#include "Scripts/UI/Settings/SettingsMenu.h"

#include <QSysInfo>
#include <QUrl>

namespace pw {

PW_QML_TYPE(FlapControlsSettingUI)
PW_QML_TYPE(LocalizationSettingUI)
PW_QML_TYPE(SupportSettingUI)

namespace {

/// A stored value that this version does not know counts as the default.
bool HasSideControls() {
    return SettingsManager::Controls().Value() == ControlType::ButtonsAndSides;
}

// Percent-encodes text for the query of a link, where a raw space, line break or & would break the
// link up: "A&B" becomes "A%26B".
std::string Escaped(const std::string& text) {
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

} // namespace

void FlapControlsSettingUI::OnCreated() {
    _controlsButton->OnClick.Subscribe(this, &FlapControlsSettingUI::OnControlsClicked);
}

// This also writes the setting, so a stored value that is not known is replaced by ButtonsOnly as
// soon as the row is enabled.
void FlapControlsSettingUI::OnEnabled() {
    Select(HasSideControls());
}

// Goes by the stored setting, not the label, so two clicks lead back to the first layout.
void FlapControlsSettingUI::OnControlsClicked() {
    Select(!HasSideControls());
}

void FlapControlsSettingUI::Select(bool hasSides) {
    SettingsManager::Controls().SetValue(hasSides ? ControlType::ButtonsAndSides : ControlType::ButtonsOnly);
    _controlsText->SetLocalized(hasSides ? _controlsButtonsAndSidesString : _controlsButtonsOnlyString);
}

void LocalizationSettingUI::OnCreated() {
    _languageButton->OnClick.Subscribe(this, &LocalizationSettingUI::OnLanguageButtonClicked);
    Localization::SelectedLocaleChanged.Subscribe(this, &LocalizationSettingUI::OnLocaleChanged);
    // Fills the label at once, without waiting for a change of language.
    OnLocaleChanged(Localization::SelectedLocale());
}

void LocalizationSettingUI::OnLocaleChanged(const Locale& locale) {
    _txtButtonValue->SetText(locale.NativeName);
}

void LocalizationSettingUI::OnLanguageButtonClicked() {
    Instantiate<LanguageSelectionDialogPopup>(_languageSelectionDialogPopupTemplate).Push(true, false);
}

void SupportSettingUI::OnCreated() {
    _contactButton->OnClick.Subscribe(this, &SupportSettingUI::OnContactClicked);
}

void SupportSettingUI::OnContactClicked() {
    // Without a session the account line reads "N/A", and the mail is still opened.
    const std::string body = fmt::format("Game: Pellowick\n"
                                         "Platform: {}\n"
                                         "Game Version: {}\n"
                                         "OS Version: {}\n"
                                         "Account ID: {}\n"
                                         "Device: {}\n"
                                         "Description of Problem:\n",
                                         QSysInfo::kernelType().toStdString(), AppVersion::GetVersionString(),
                                         QSysInfo::prettyProductName().toStdString(), SettingsMenu::ShownAccountId(),
                                         QSysInfo::currentCpuArchitecture().toStdString());
    URLHandler::Open(fmt::format("mailto:{}?subject={}&body={}", _address.c_str(), Escaped("Pellowick Support Request"),
                                 Escaped(body)));
}

} // namespace pw

#include "moc_ButtonSettingUI.cpp"
