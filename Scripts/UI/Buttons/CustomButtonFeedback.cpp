/*
 * Answers a button's events with scale animations, an outline and sounds, and runs a looping shine
 * from creation onwards. The handlers are attached on enabling and removed on disabling, while the
 * shine needs no selectable. Press, release and click share _isSquashed, which decides who brings
 * the target back to its base scale. Each of the three kills the target's running tweens before it
 * starts its own.
 */
#include "Scripts/UI/Buttons/CustomButtonFeedback.h"

#include "Platform/Core/Application.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/UI/Buttons/UiFeedbackHelper.h"

namespace pw {

PW_QML_TYPE(CustomButtonFeedback)

namespace {

constexpr float ShineDuration = 0.35f;
constexpr float ShinePause = 3;

} // namespace

void CustomButtonFeedback::OnCreated() {
    if (!_targetTransform)
        _targetTransform = &RectTransform();
    if (!_audioSource)
        _audioSource = GetComponent<AudioSource>();
    // Must follow the choice of target, and come before any press changes the scale.
    _baseScale = _targetTransform->LocalScale();
    ShowOutline(false);
    if (_halftoneShine)
        StartShining();
}

void CustomButtonFeedback::OnEnabled() {
    auto* selectable = GetComponent<ICustomSelectable>();
    if (!selectable)
        return;
    selectable->OnHighlight.Subscribe(this, &CustomButtonFeedback::OnHighlight);
    selectable->OnUnhighlight.Subscribe(this, [this] { ShowOutline(false); });
    selectable->OnPress.Subscribe(this, &CustomButtonFeedback::OnPress);
    selectable->OnRelease.Subscribe(this, [this] { OnRelease(); });
    selectable->OnClick.Subscribe(this, &CustomButtonFeedback::OnClick);
}

void CustomButtonFeedback::OnDisabled() {
    if (auto* selectable = GetComponent<ICustomSelectable>()) {
        // Some handlers are lambdas, which cannot be named again, so everything this object has on
        // each event is dropped. Otherwise each enabling would add a second set.
        for (Event<>* event : {&selectable->OnHighlight, &selectable->OnUnhighlight, &selectable->OnPress,
                               &selectable->OnRelease, &selectable->OnClick})
            event->Unsubscribe(this);
    }
    // A button that is hidden under the finger hears no release.
    if (std::exchange(_isSquashed, false) && _targetTransform)
        UiFeedbackHelper::CreateReleaseSequence(_targetTransform, _baseScale);
}

void CustomButtonFeedback::OnHighlight() {
    // On mobile platforms a highlight brings neither outline nor sound.
    if constexpr (!Application::IsMobilePlatform) {
        ShowOutline(true);
        Play(_selectedSfx);
    }
}

void CustomButtonFeedback::OnPress() {
    Tweens::Kill(_targetTransform);
    ShowOutline(false);
    _isSquashed = true;
    // The killed tween may have left the target at any scale, so the sequences are given the base
    // scale and do not take the current one as rest.
    UiFeedbackHelper::CreatePressSequence(_targetTransform, _baseScale);
}

Routine CustomButtonFeedback::OnRelease() {
    Tweens::Kill(_targetTransform);
    ShowOutline(false);
    // By the next frame it is known whether the release was a click, which finds its own way back.
    co_await NextFrame();
    // A click in the meantime has cleared the flag, and so has a disabling, so the way back is not
    // started twice. A finger that slid off leaves it set, and the target is released here.
    if (std::exchange(_isSquashed, false))
        UiFeedbackHelper::CreateReleaseSequence(_targetTransform, _baseScale);
}

void CustomButtonFeedback::OnClick() {
    Tweens::Kill(_targetTransform);
    _isSquashed = false;
    UiFeedbackHelper::CreateClickSequence(_targetTransform, _baseScale);
    Play(_clickedSfx);
}

void CustomButtonFeedback::StartShining() {
    const auto place = [this](float widths) {
        _halftoneShine->SetAnchoredPosition({widths * _halftoneShine->Width(), 0});
    };
    // Between sweeps the shine waits beyond its mask, which would still be drawn into the stencil every frame.
    const auto show = [shine = _halftoneShine](bool isShown) {
        // Holds its own reference to the shine and checks it on each call, since the item may be
        // gone while the sequence still runs.
        return [shine, isShown] {
            if (shine)
                shine->SetActive(isShown);
        };
    };
    // One round takes 3.35 seconds: 0.35 of sweep, then 3 of pause with the shine inactive. A
    // shine 200 wide travels from -200 to 200.
    Tweens::NewSequence(this)
        .AppendCallback(show(true))
        .Append(Tweens::Value(_halftoneShine, -1.0f, 1, ShineDuration, place))
        .AppendCallback(show(false))
        .AppendInterval(ShinePause)
        .SetLoops(Tween::Forever);
}

void CustomButtonFeedback::ShowOutline(bool isShown) {
    if (_outlineImage)
        _outlineImage->SetActive(isShown);
}

void CustomButtonFeedback::Play(const AudioClip& clip) {
    // Without a clip there is no sound, as with _selectedSfx unless one is given.
    if (!clip.IsSet())
        return;
    if (_audioSource)
        _audioSource->PlayOneShot(clip);
    else
        AudioSource::PlayDetached(clip);
}

} // namespace pw

#include "moc_CustomButtonFeedback.cpp"
