/*
 * Runs a button's press from touch to events, and redraws its background and icon when a sprite or
 * the clickable state changes. Both pictures go through one helper, and the icon learns of a new
 * state through ClickableChanged.
 */
#include "Scripts/UI/Buttons/SkimmoButton.h"

#include "Platform/Tween/Tweens.h"

namespace pw {

PW_QML_TYPE(SkimmoButton)
PW_QML_TYPE(SkimmoButtonIcon)

namespace {

/// False if there is no image or no sprite.
bool TryShow(Image* image, const std::string& sprite, float alpha) {
    // Without a sprite the image keeps its colour too, alpha included.
    if (!image || sprite.empty())
        return false;
    image->SetSprite(sprite);
    image->SetColor({1, 1, 1, alpha});
    return true;
}

} // namespace

void SkimmoButton::OnCreated() {
    RectTransform().SetRaycastTarget(true);
}

void SkimmoButton::SetClickable(bool isClickable) {
    _isClickable = isClickable;
    Initialize();
    // Emitted after the flag is set, since listeners read Alpha() to redraw.
    Q_EMIT ClickableChanged();
}

void SkimmoButton::SetBackgroundSprite(const std::string& sprite) {
    _backgroundSprite = sprite;
    Initialize();
}

void SkimmoButton::Initialize() {
    if (TryShow(_background, _backgroundSprite, Alpha()) && _shouldUseNativeBackgroundImageSize)
        _background->SetNativeSize();
}

void SkimmoButton::OnPointerDown(const PointerEventData&) {
    if (!_isClickable)
        return;
    AudioSource::PlayDetached(ButtonSound);
    AnimateButtonClicked();
    AnyButtonClickedEvent.Raise(*this);
    ButtonInstanceClickedEvent.Raise();
    Q_EMIT clicked();
}

void SkimmoButton::AnimateButtonClicked() {
    // A second tap during the animation replaces it; as the sequence grows to 1.2 and ends at an
    // absolute 1, repeated taps add no size.
    Tweens::Kill(this);
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(&Object(), 1.2f, 0.15f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(&Object(), 1, 0.25f).SetEase(Ease::OutBack));
}

void SkimmoButtonIcon::OnCreated() {
    connect(&Require<SkimmoButton>(), &SkimmoButton::ClickableChanged, this, &SkimmoButtonIcon::Initialize);
}

void SkimmoButtonIcon::SetIconSprite(const std::string& sprite) {
    _iconSprite = sprite;
    Initialize();
}

void SkimmoButtonIcon::Initialize() {
    TryShow(_iconImage, _iconSprite, Require<SkimmoButton>().Alpha());
}

} // namespace pw

#include "moc_SkimmoButton.cpp"
