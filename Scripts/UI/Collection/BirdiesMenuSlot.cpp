/*
 * Shows a bird in its slot and carries it between rest and selection. A tap goes through
 * `OnSubmit`, which swaps the one active slot shared by all instances, then plays the way back on
 * the old slot and the way in on the new. `_selected` is kept apart from that, for slots that are
 * set up animated without a tap. Equipping goes through the session, whose account event leads
 * back to `UpdateGraphics`.
 */
#include "Scripts/UI/Collection/BirdiesMenuSlot.h"

#include "Platform/Audio/AudioExtensions.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/UiTweens.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonTexture.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Collection/BirdieDetailsMenu.h"
#include "Scripts/UI/SinglePlayer/LocalAccount.h"

namespace pw {

PW_QML_TYPE(BirdiesMenuSlot)

namespace {

constexpr float RestingWidth = 390;
// The tile widens by 30 as it is selected, to make room for the larger bird and its buttons.
constexpr float SelectedWidth = 420;
constexpr float SelectedLift = 20;
constexpr float SelectedScale = 1.1f;
constexpr float SelectionDuration = 0.25f;
// One turn of 360 degrees, so 14.4 degrees a second.
constexpr float SecondsPerRayTurn = 25;

// The slot selected by a tap, or empty. A slot set up with `startAnimated` does not enter here.
Ref<BirdiesMenuSlot> s_activeSlot;

Ref<SkimmoClientSessionManager> Session() {
    return SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
}

} // namespace

bool IsEquipped(const Bird& bird) {
    const SkimmoAccountDetails* account = LocalAccount();
    return account && account->EquippedBird == bird;
}

void BirdiesMenuSlot::OnCreated() {
    BirdiesMenuSlotTemplate::OnCreated();
    // Taken before any tween moves the bird. Selection adds to these values and deselection
    // returns to them, so repeated taps do not drift.
    _startingLocalPosition = _birdieRectTransform->AnchoredPosition();
    _baseBirdieRectScale = _birdieRectTransform->LocalScale();
    _equipButton->OnClick.Subscribe(this, [this] { OnEquipButtonClicked(); });
    _detailsButton->OnClick.Subscribe(this, &BirdiesMenuSlot::OnDetailsButtonClicked);
    SetName();
}

void BirdiesMenuSlot::OnEnabled() {
    BirdiesMenuSlotTemplate::OnEnabled();
    if (Session())
        Session()->AccountPayloadChangedEvent.Subscribe(this, &BirdiesMenuSlot::OnAccountDetailsChanged);
    // The account may have changed while the slot was disabled and not subscribed.
    UpdateGraphics();
}

void BirdiesMenuSlot::OnDisabled() {
    BirdiesMenuSlotTemplate::OnDisabled();
    if (Session())
        Session()->AccountPayloadChangedEvent.Unsubscribe(this, &BirdiesMenuSlot::OnAccountDetailsChanged);
    Tweens::Kill(this, true);
    // The rays turn in an endless loop, which would not finish by itself.
    Tweens::Kill(RaysImage);
}

SkimmoSkeletonSkin& BirdiesMenuSlot::Skin() const {
    return _birdieRectTransform->Require<SkimmoSkeletonSkin>();
}

void BirdiesMenuSlot::SetupBirdView(const Bird& bird, bool showEquippedIcon, bool startAnimated) {
    _currentBird = bird;
    _showsEquippedIcon = showEquippedIcon;
    // Set before `UpdateGraphics`, which starts the selected look when it finds this true.
    _selected = startAnimated;
    ItemNameText->SetText(bird.Name.value_or(""));
    UpdateGraphics();
    SetName();
    UpdateRarity(bird.Rarity, false);
    if (!IsFilled())
        return;
    Skin().SetBirdCosmetics(bird);
    Skin().PoseForUI(false);
    Skin().View().IsFrozen = !startAnimated;
    ApplyFullscreenClippingMask(startAnimated);
}

void BirdiesMenuSlot::UpdateGraphics() {
    const bool isEquipped = IsFilled() && IsEquipped(_currentBird);
    _slotBackgroundImage->SetActive(IsFilled());
    _birdieRectTransform->SetActive(IsFilled());
    _dashOutlineImage->SetActive(!IsFilled());
    _equippedCheckmarkImage->SetActive(isEquipped && _showsEquippedIcon);
    _equipButton->SetInteractable(!isEquipped);
    _equipButtonIconImage->SetAlpha(isEquipped ? 0.5f : 1);
    // Follows the active slot and not `_selected`, so a bird that is merely shown animated has no
    // buttons.
    _buttonsParent->SetActive(s_activeSlot == this);
    // Also resumes the look after `OnDisabled` has killed its tweens. The targets are absolute, so
    // playing it again ends in the same place.
    if (_selected)
        PlaySelectedStateTransition();
}

void BirdiesMenuSlot::SetName() {
    const std::string name = IsFilled() ? _currentBird.Name.value_or("") : "Empty";
    Object().SetName(fmt::format("Birdie Slot {0} ({1})", Object().SiblingIndex(), name));
}

void BirdiesMenuSlot::ApplyClippingMask(RectItem* clippingMask) {
    _birdieRectTransform->Require<SkimmoSkeletonUITexture>().CustomRenderRect = clippingMask;
}

void BirdiesMenuSlot::SetFullscreenClippingMask(RectItem* fullScreenClippingMask) {
    _fullScreenClippingMask = fullScreenClippingMask;
}

void BirdiesMenuSlot::ApplyFullscreenClippingMask(bool useFullscreenClippingMask) {
    ApplyClippingMask((useFullscreenClippingMask ? _fullScreenClippingMask : _birdieClippingMask).Get());
}

void BirdiesMenuSlot::OnSubmit() {
    if (!IsUsable())
        return;
    // Emptied first, so that a tap on the selected slot or on an empty one leaves none selected.
    const Ref<BirdiesMenuSlot> previous = std::exchange(s_activeSlot, {});
    if (previous)
        previous->PlayDeselectedTransition();

    // With A selected, a tap on B puts A to rest and selects B. A second tap on B ends here, with
    // B already on its way back.
    if (previous == this || !IsFilled()) {
        AudioExtensions::Play(_audioSource, _deselectSFX);
    } else {
        s_activeSlot = this;
        AudioExtensions::Play(_audioSource, _selectSFX);
        _buttonsParent->SetActive(true);
        PlaySelectedStateTransition();
    }
    // Raised for selection and deselection alike, once the active slot is settled.
    OnClick.Raise();
}

void BirdiesMenuSlot::PlaySelectedStateTransition() {
    _selected = true;
    ApplyFullscreenClippingMask(true);
    if (!IsFilled())
        return;
    Skin().View().IsFrozen = false;

    Tweens::Kill(RaysImage);
    // Each loop adds a full turn at constant speed, so the seam between loops does not show.
    Tweens::Rotate(RaysImage, 360, SecondsPerRayTurn).SetRelative().SetEase(Ease::Linear).SetLoops(Tween::Forever);

    // Also drops a deselection under way, whose last step would freeze the bird again.
    Tweens::Kill(this);
    const Sequence sequence = Tweens::NewSequence(this);
    // A bird that rests at height 0 rises to 20 and, from a scale of 1, grows to 1.1.
    const float height = _startingLocalPosition.Y + SelectedLift;
    sequence.Insert(0, Tweens::MoveAnchoredY(_birdieRectTransform, height, SelectionDuration).SetEase(Ease::InOutSine));
    const Vec2 scale = _baseBirdieRectScale * SelectedScale;
    sequence.Insert(0, Tweens::Scale(_birdieRectTransform, scale, SelectionDuration).SetEase(Ease::InOutSine));
    // What follows is for a tapped slot. One that only looks selected keeps its width and its
    // place in the drawing order.
    if (s_activeSlot != this)
        return;

    Canvas& canvas = Require<Canvas>();
    // One above the root canvas, so that the enlarged bird is drawn over the neighbouring tiles.
    canvas.SetSortingOrder(canvas.RootCanvas().SortingOrder() + 1);
    canvas.SetOverrideSorting(true);
    sequence.Insert(0, Tweens::MinSize(&Require<LayoutElement>(), {SelectedWidth, -1}, SelectionDuration));
    for (const Ref<CustomButton>& button : {_detailsButton, _equipButton})
        sequence.Insert(0, Tweens::Scale(&button->Object(), 1, SelectionDuration).From(0.5f).SetEase(Ease::OutBack));
}

// Expects a filled slot, the only kind that becomes active. The pose, buttons, sorting and mask
// change at once, while position, scale and width ease back. The bird is frozen when they arrive.
void BirdiesMenuSlot::PlayDeselectedTransition() {
    _selected = false;
    Skin().PoseForUI(false);
    _buttonsParent->SetActive(false);
    Require<Canvas>().SetOverrideSorting(false);
    ApplyFullscreenClippingMask(false);

    Tweens::Kill(RaysImage);
    Tweens::Kill(this);
    Tweens::NewSequence(this)
        .Insert(0, Tweens::MoveAnchored(_birdieRectTransform, _startingLocalPosition, SelectionDuration))
        .Insert(0, Tweens::Scale(_birdieRectTransform, _baseBirdieRectScale, SelectionDuration))
        .Insert(0, Tweens::MinSize(&Require<LayoutElement>(), {RestingWidth, -1}, SelectionDuration))
        .AppendCallback([this] { Skin().View().IsFrozen = true; })
        .SetEase(Ease::OutSine);
}

// The change of the account is what moves the checkmark, on every slot.
Task<> BirdiesMenuSlot::OnEquipButtonClicked() {
    // Off while the request runs, so a second tap cannot send another. After a success it stays
    // off until the account event sets it anew.
    _equipButton->SetInteractable(false);
    try {
        const Task<> equipping = Session()->EquipBirdAsync(_currentBird);
        co_await equipping;
    } catch (const std::exception& error) {
        Log::Exception(error);
        // The bird was not equipped, so the player may try again.
        _equipButton->SetInteractable(true);
    }
}

void BirdiesMenuSlot::OnDetailsButtonClicked() {
    BirdieDetailsMenu::InitializeAndPush(_currentBird, /*shouldShowReleaseButton*/ true, /*shouldShowEquipButton*/ true,
                                         /*shouldShowCornerHeaderParent*/ true, /*forceCollectedView*/ false);
}

} // namespace pw

#include "moc_BirdiesMenuSlot.cpp"
