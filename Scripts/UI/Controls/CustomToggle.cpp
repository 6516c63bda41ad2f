/*
 * Flips a switch on a click and, when GroupedSwitch calls ShowValue, moves the knob and changes
 * the text.
 */
#include "Scripts/UI/Controls/CustomToggle.h"

#include "Platform/Audio/AudioSource.h"
#include "Platform/Tween/Tweens.h"

namespace pw {

PW_QML_TYPE(CustomToggle)
PW_QML_TYPE(CustomToggleGroup)

void CustomToggle::OnSubmit() {
    // Sounds even if the group then refuses the change.
    AudioSource::PlayDetached(_clickSfx);
    SetIsOn(!IsOn());
}

void CustomToggle::ShowValue(bool isAnimated) {
    const Vec2 place(IsOn() ? CheckmarkOffset : -CheckmarkOffset, 0);
    // A slide still under way would go on pulling the knob towards the old side.
    Tweens::Kill(_checkmarkTransform);
    if (isAnimated)
        Tweens::MoveAnchored(_checkmarkTransform, place, _transitionDuration);
    else
        _checkmarkTransform->SetAnchoredPosition(place);

    if (!_nameTextLocalization)
        return;
    _nameTextLocalization->SetLocalized(IsOn() ? _onStateLocalizedString : _offStateLocalizedString);
    if (isAnimated) {
        // Brings the scale back to rest first, so that quick clicks do not add up.
        Tweens::Complete(_nameTextLocalization);
        Tweens::PunchScale(_nameTextLocalization, _textScalePunchAmount, _transitionDuration);
    }
}

} // namespace pw

#include "moc_CustomToggle.cpp"
