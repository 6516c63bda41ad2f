#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/RectItem.h"
#include "Scripts/UI/Buttons/ICustomSelectable.h"

namespace pw {

/// The squash, sound and shine of the `ICustomSelectable` on its object. Without one it only shines.
class CustomButtonFeedback : public RectComponent {
    Q_OBJECT
    /// What is squashed; the button's own item unless given.
    Q_PROPERTY(pw::RectItem* targetTransform MEMBER _targetTransform)
    Q_PROPERTY(pw::RectItem* outlineImage MEMBER _outlineImage)
    /// Sweeps from one width left of its place to one width right of it, so it belongs under a mask.
    Q_PROPERTY(pw::RectItem* halftoneShine MEMBER _halftoneShine)
    /// The one on this object unless given. Without any, a sound outlasts a button that its own click removes.
    Q_PROPERTY(pw::AudioSource* audioSource MEMBER _audioSource)
    Q_PROPERTY(QString selectedSfx MEMBER _selectedSfx)
    Q_PROPERTY(QString clickedSfx MEMBER _clickedSfx)

public:
    /// The scale at rest, which is at first the one that the target is created with.
    void SetBaseScale(Vec2 scale) { _baseScale = scale; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnHighlight();
    void OnPress();
    Routine OnRelease();
    void OnClick();

    void StartShining();
    void ShowOutline(bool isShown);
    void Play(const AudioClip& clip);

    Ref<RectItem> _targetTransform;
    Ref<RectItem> _outlineImage;
    Ref<RectItem> _halftoneShine;
    Ref<AudioSource> _audioSource;
    AudioClip _selectedSfx;
    AudioClip _clickedSfx{"Ui/Click"};
    Vec2 _baseScale{1, 1};
    /// From a press until the way back has begun.
    bool _isSquashed = false;
};

} // namespace pw
