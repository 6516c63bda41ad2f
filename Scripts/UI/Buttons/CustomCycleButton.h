#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// Makes a button step through a list of options.
class CustomCycleButton : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* customButton MEMBER _customButton)
    Q_PROPERTY(pw::Label* localizeStringEvent MEMBER _localizeStringEvent REQUIRED)
    /// String keys, which get the ids 0, 1 and so on.
    Q_PROPERTY(QStringList options MEMBER _optionKeys)

public:
    struct CycleOption {
        int Id = 0;
        pw::LocalizedString LocalizedString;
    };

    Event<const CycleOption&> OnCycleOptionChanged;

    const std::vector<CycleOption>& Options() const { return _options; }
    void AddOption(int id, const LocalizedString& localizedString);
    /// Raises no event. Throws for an id that no option has.
    void SetInitialOption(int id);

protected:
    void OnCreated() override;

private:
    void Cycle();
    void RefreshText();

    Ref<CustomButton> _customButton;
    Ref<Label> _localizeStringEvent;
    QStringList _optionKeys;
    std::vector<CycleOption> _options;
    size_t _optionIndex = 0;
};

} // namespace pw
