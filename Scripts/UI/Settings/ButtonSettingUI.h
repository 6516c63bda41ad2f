#pragma once

#include "Platform/Localization/Locale.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// Steps through the layouts of the flap controls.
class FlapControlsSettingUI : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* controlsButton MEMBER _controlsButton REQUIRED)
    Q_PROPERTY(pw::Label* controlsText MEMBER _controlsText REQUIRED)
    Q_PROPERTY(QString controlsButtonsOnlyString MEMBER _controlsButtonsOnlyString REQUIRED)
    Q_PROPERTY(QString controlsButtonsAndSidesString MEMBER _controlsButtonsAndSidesString REQUIRED)

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void OnControlsClicked();
    void Select(bool hasSides);

    Ref<CustomButton> _controlsButton;
    Ref<Label> _controlsText;
    LocalizedString _controlsButtonsOnlyString;
    LocalizedString _controlsButtonsAndSidesString;
};

/// Shows the language in its own name, and opens the picker.
class LocalizationSettingUI : public Component {
    Q_OBJECT
    Q_PROPERTY(QString languageSelectionDialogPopupTemplate MEMBER _languageSelectionDialogPopupTemplate REQUIRED)
    Q_PROPERTY(pw::CustomButton* languageButton MEMBER _languageButton REQUIRED)
    Q_PROPERTY(pw::Label* txtButtonValue MEMBER _txtButtonValue REQUIRED)

protected:
    void OnCreated() override;

private:
    void OnLocaleChanged(const Locale& locale);
    void OnLanguageButtonClicked();

    Template _languageSelectionDialogPopupTemplate;
    Ref<CustomButton> _languageButton;
    Ref<Label> _txtButtonValue;
};

/// Starts a mail to us, with what we need to know about the device filled in.
class SupportSettingUI : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* contactButton MEMBER _contactButton REQUIRED)
    Q_PROPERTY(QString address MEMBER _address REQUIRED)

protected:
    void OnCreated() override;

private:
    void OnContactClicked();

    Ref<CustomButton> _contactButton;
    String _address;
};

} // namespace pw
