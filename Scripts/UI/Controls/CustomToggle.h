/*
 * Adds a sliding knob, a text and a click sound to GroupedSwitch, which keeps the value and obeys
 * the group.
 */
#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/Controls/GroupedSwitch.h"

namespace pw {

/// A switch whose knob slides, with a text for each state.
class CustomToggle : public GroupedSwitch {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* checkmarkTransform MEMBER _checkmarkTransform REQUIRED)
    Q_PROPERTY(pw::Label* nameTextLocalization MEMBER _nameTextLocalization)
    Q_PROPERTY(QString onStateLocalizedString MEMBER _onStateLocalizedString)
    Q_PROPERTY(QString offStateLocalizedString MEMBER _offStateLocalizedString)
    Q_PROPERTY(float transitionDuration MEMBER _transitionDuration)
    Q_PROPERTY(float textScalePunchAmount MEMBER _textScalePunchAmount)
    Q_PROPERTY(QString clickSfx MEMBER _clickSfx)

public:
    /// How far to either side of the middle the knob rests.
    static constexpr float CheckmarkOffset = 30;

    void OnSubmit() override;

protected:
    // Runs after the new value is stored, so IsOn() already gives the state to show. Enabling the
    // switch or setting it without notice asks for no animation.
    void ShowValue(bool isAnimated) override;

private:
    Ref<RectItem> _checkmarkTransform;
    // May be left out, and then only the knob shows the state.
    Ref<Label> _nameTextLocalization;
    LocalizedString _onStateLocalizedString;
    LocalizedString _offStateLocalizedString;
    // Shared by the slide and the punch of the text, so that both end together.
    float _transitionDuration = 0.2f;
    float _textScalePunchAmount = 0.1f;
    AudioClip _clickSfx{"Ui/Toggle"};
};

class CustomToggleGroup : public SwitchGroup {
    Q_OBJECT

public:
    // Disabled toggles do not count, since they leave the group.
    bool AnyTogglesOn() const { return IsAnyOn(); }
};

} // namespace pw
