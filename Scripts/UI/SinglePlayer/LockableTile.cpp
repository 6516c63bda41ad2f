/*
 * Switches a tile between its locked and unlocked looks and routes presses by `_isUnlocked`.
 * Derived tiles decide that flag in `OnAccountDetailsChanged`, which runs on each enabling and
 * account change, and pick a look through `ShowUnlocked` or `ShowLocked`. The look and the flag
 * are separate, and a press goes by the flag.
 */
#include "Scripts/UI/SinglePlayer/LockableTile.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"
#include "Scripts/UI/Buttons/UiFeedbackHelper.h"
#include "Scripts/UI/Colors/ColorConstants.h"

namespace pw {

PW_QML_BASE(LockableTile)

void LockableTile::OnCreated() {
    CustomButton::OnCreated();
    // The tile stays invisible until `FadeIn` is called.
    Require<CanvasGroup>().SetAlpha(0);
    // Taken before any shake has changed the scale, as the size each shake works from.
    _baseLockScale = _lockImage->LocalScale();
}

void LockableTile::OnEnabled() {
    CustomButton::OnEnabled();
    SkimmoAccountDetails::AccountDetailsChangedEvent.Subscribe(this, &LockableTile::OnAccountDetailsChanged);
    OnAccountDetailsChanged();
}

void LockableTile::OnDisabled() {
    CustomButton::OnDisabled();
    SkimmoAccountDetails::AccountDetailsChangedEvent.Unsubscribe(this);
}

void LockableTile::FadeIn() {
    Tweens::Fade(&Require<CanvasGroup>(), 1, 0.2f);
}

void LockableTile::OnSubmit() {
    if (!_isUnlocked) {
        PlaySound(_lockedSfx);
        // Ends a shake left from an earlier press, so that two never scale the lock at once.
        Tweens::Kill(_lockImage, true);
        UiFeedbackHelper::CreateLockedShakeSequence(_lockImage, _baseLockScale);
    } else if (IsUsable()) {
        CustomButton::OnSubmit();
        OnChosen();
    }
}

void LockableTile::ShowUnlocked(Color plateColor) {
    ShowLook(false, plateColor);
}

void LockableTile::ShowLocked(int starRequirement) {
    _starRequirementText->SetArguments(starRequirement);
    ShowLook(true, ColorConstants::HalftoneLocked);
}

void LockableTile::ShowLook(bool isLocked, Color plateColor) {
    // `LooksLocked` reads this material back, so it must change with the rest of the look.
    _iconImage->SetMaterial(isLocked ? Graphic::Material::Greyscale : Graphic::Material::Default);
    _titleText->SetColor(isLocked ? ColorConstants::LockedText : Color::White());
    _halftoneImage->SetColor(plateColor);
    _vignetteImage->SetActive(isLocked);
    _starRequirementGroup->SetActive(isLocked);
}

void LockableTile::PlaySound(const AudioClip& clip) {
    if (clip.IsSet())
        Require<AudioSource>().PlayOneShot(clip);
}

} // namespace pw

#include "moc_LockableTile.cpp"
