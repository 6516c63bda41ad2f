#pragma once

#include "Scripts/UI/Buttons/ICustomSelectable.h"
#include "Scripts/UI/Controls/GroupedSwitch.h"

namespace pw {

/// One choice of several. Of the five events it raises only `OnClick`, when a click has changed its value.
/// A look that is more than a change of sprites binds to `isOn`.
class CustomRadioButton : public GroupedSwitch, public ICustomSelectable {
    Q_OBJECT
    Q_PROPERTY(pw::Image* indicatorImage MEMBER _indicatorImage)
    Q_PROPERTY(QString onCheckmarkSprite MEMBER _onCheckmarkSprite)
    Q_PROPERTY(QString offCheckmarkSprite MEMBER _offCheckmarkSprite)

public:
    void OnSubmit() override;

protected:
    void ShowValue(bool isAnimated) override;

private:
    Ref<Image> _indicatorImage;
    String _onCheckmarkSprite;
    String _offCheckmarkSprite;
};

class CustomRadioButtonGroup : public SwitchGroup {
    Q_OBJECT

public:
    bool AnyButtonsOn() const { return IsAnyOn(); }
};

} // namespace pw
