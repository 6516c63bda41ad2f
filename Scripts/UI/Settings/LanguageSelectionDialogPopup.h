#pragma once

#include "Platform/Localization/Locale.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// One language of the picker. It needs a `CustomButton` on its object.
class LanguageSelectionButton : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* txtLanguageText MEMBER _txtLanguageText REQUIRED)
    /// Shown on the language in use.
    Q_PROPERTY(pw::RectItem* selectedMark MEMBER _selectedMark REQUIRED)

public:
    Event<const Locale&> OnLanguageSelectedEvent;

    void SetLocale(const Locale& locale);

protected:
    void OnCreated() override;

private:
    void OnButtonClicked() { OnLanguageSelectedEvent.Raise(_locale); }

    Ref<Label> _txtLanguageText;
    Ref<RectItem> _selectedMark;
    Locale _locale;
};

/// The language picker. It is created for one opening, and destroys itself once it has left the stack.
class LanguageSelectionDialogPopup : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(QString languageSelectionButtonTemplate MEMBER _languageSelectionButtonTemplate REQUIRED)
    Q_PROPERTY(pw::RectItem* content MEMBER _content REQUIRED)

public:
    bool IsRestorable() const override { return false; }

protected:
    void OnStarted() override;

    Task<> EnterTransition() override;
    Task<> ExitTransition() override;
    void OnPreEnterTransition() override;
    void OnPostExitTransition() override;

private:
    void DestroyButtons();
    void OnLanguageSelected(const Locale& locale);

    Template _languageSelectionButtonTemplate;
    Ref<RectItem> _content;
};

} // namespace pw
