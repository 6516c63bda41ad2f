#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// The tile of something that stars unlock. While locked it is grey, says how many it takes, and answers a press
/// only by shaking its lock. Its item needs a `CanvasGroup` and an `AudioSource`.
class LockableTile : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(pw::Image* iconImage MEMBER _iconImage REQUIRED)
    Q_PROPERTY(pw::Label* titleText MEMBER _titleText REQUIRED)
    /// The plate behind the title.
    Q_PROPERTY(pw::Graphic* halftoneImage MEMBER _halftoneImage REQUIRED)
    Q_PROPERTY(pw::RectItem* vignetteImage MEMBER _vignetteImage REQUIRED)
    Q_PROPERTY(pw::RectItem* starRequirementGroup MEMBER _starRequirementGroup REQUIRED)
    /// Its one argument is the number of stars.
    Q_PROPERTY(pw::Label* starRequirementText MEMBER _starRequirementText REQUIRED)
    /// What shakes.
    Q_PROPERTY(pw::Image* lockImage MEMBER _lockImage REQUIRED)
    Q_PROPERTY(QString lockedSfx MEMBER _lockedSfx)

public:
    bool IsUnlocked() const { return _isUnlocked; }
    /// A tile may be unlocked and still look locked, while it waits to show that it has opened.
    bool LooksLocked() const { return _iconImage->GetMaterial() == Graphic::Material::Greyscale; }

    void FadeIn();
    /// For development: opens the tile until the account next changes.
    virtual void ForceUnlock() = 0;

    void OnSubmit() final;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Also called on enabling.
    virtual void OnAccountDetailsChanged() = 0;
    /// An unlocked tile was pressed.
    virtual void OnChosen() = 0;

    void ShowUnlocked(Color plateColor);
    void ShowLocked(int starRequirement);
    void PlaySound(const AudioClip& clip);

    Ref<Image> _iconImage;
    Ref<Label> _titleText;
    Ref<Image> _lockImage;
    bool _isUnlocked = false;

private:
    void ShowLook(bool isLocked, Color plateColor);

    Ref<Graphic> _halftoneImage;
    Ref<RectItem> _vignetteImage;
    Ref<RectItem> _starRequirementGroup;
    Ref<Label> _starRequirementText;
    AudioClip _lockedSfx{"Ui/Locked"};
    Vec2 _baseLockScale;
};

} // namespace pw
