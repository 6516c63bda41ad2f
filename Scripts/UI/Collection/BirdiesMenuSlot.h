#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Scripts/DataManagement/Birds/Bird.h"
#include "Scripts/UI/Collection/BirdiesMenuSlotTemplate.h"

namespace pw {

class SkimmoSkeletonSkin;

/// One place of the aviary, empty until it is given a bird. A tap selects it, one at a time: the bird comes to life,
/// and its buttons appear. Other screens show a bird with one that is not interactable.
/// Its item needs a `Canvas` and a `LayoutElement`.
class BirdiesMenuSlot : public BirdiesMenuSlotTemplate {
    Q_OBJECT
    /// The look of a filled slot, and of an empty one.
    Q_PROPERTY(pw::RectItem* slotBackgroundImage MEMBER _slotBackgroundImage REQUIRED)
    Q_PROPERTY(pw::RectItem* dashOutlineImage MEMBER _dashOutlineImage REQUIRED)
    Q_PROPERTY(pw::RectItem* equippedCheckmarkImage MEMBER _equippedCheckmarkImage REQUIRED)
    Q_PROPERTY(pw::RectItem* buttonsParent MEMBER _buttonsParent REQUIRED)
    Q_PROPERTY(pw::CustomButton* equipButton MEMBER _equipButton REQUIRED)
    Q_PROPERTY(pw::Image* equipButtonIconImage MEMBER _equipButtonIconImage REQUIRED)
    Q_PROPERTY(pw::CustomButton* detailsButton MEMBER _detailsButton REQUIRED)
    /// A `BirdPortrait`, and what cuts it off at rest.
    Q_PROPERTY(pw::RectItem* birdieRectTransform MEMBER _birdieRectTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* birdieClippingMask MEMBER _birdieClippingMask REQUIRED)
    Q_PROPERTY(pw::AudioSource* audioSource MEMBER _audioSource REQUIRED)
    Q_PROPERTY(QString selectSFX MEMBER _selectSFX)
    Q_PROPERTY(QString deselectSFX MEMBER _deselectSFX)

public:
    /// With `startAnimated` it looks selected from the start; otherwise the bird stands still.
    void SetupBirdView(const Bird& bird, bool showEquippedIcon, bool startAnimated);
    /// The empty bird for an empty slot.
    const Bird& CurrentBird() const { return _currentBird; }

    /// Cuts the bird off at that item's edges, or not at all.
    void ApplyClippingMask(RectItem* clippingMask);
    /// What cuts the bird off while it is selected.
    void SetFullscreenClippingMask(RectItem* fullScreenClippingMask);

    void OnSubmit() override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    bool IsFilled() const { return _currentBird != Bird(); }
    SkimmoSkeletonSkin& Skin() const;
    void UpdateGraphics();
    void SetName();
    void ApplyFullscreenClippingMask(bool useFullscreenClippingMask);
    void PlaySelectedStateTransition();
    void PlayDeselectedTransition();
    Task<> OnEquipButtonClicked();
    void OnDetailsButtonClicked();
    void OnAccountDetailsChanged() { UpdateGraphics(); }

    Ref<RectItem> _slotBackgroundImage;
    Ref<RectItem> _dashOutlineImage;
    Ref<RectItem> _equippedCheckmarkImage;
    Ref<RectItem> _buttonsParent;
    Ref<CustomButton> _equipButton;
    Ref<Image> _equipButtonIconImage;
    Ref<CustomButton> _detailsButton;
    Ref<RectItem> _birdieRectTransform;
    Ref<RectItem> _birdieClippingMask;
    Ref<RectItem> _fullScreenClippingMask;
    Ref<AudioSource> _audioSource;
    AudioClip _selectSFX;
    AudioClip _deselectSFX;

    Bird _currentBird;
    Vec2 _startingLocalPosition;
    Vec2 _baseBirdieRectScale;
    bool _showsEquippedIcon = true;
    bool _selected = false;
};

/// Whether it is the bird that the player flies. False without a session.
bool IsEquipped(const Bird& bird);

} // namespace pw
