/*
 * Opens a popup for one bird, fills it with the bird's traits and sends equip and release requests
 * to the session manager. InitializeAndPush stores the bird and the options before the push,
 * because the pre-enter step builds the view from those fields. Being covered by a dialog runs
 * transitions too, so stack membership decides whether the view is set up or cleared. The two
 * requests are coroutines that disable their button while they wait, and release checks the menu's
 * state again afterwards.
 */
#include "Scripts/UI/Collection/BirdieDetailsMenu.h"

#include "Platform/Scene/Scenes.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Buttons/Availability.h"
#include "Scripts/UI/Collection/BirdiesMenuFeatureItemSlot.h"
#include "Scripts/UI/Colors/ColorManager.h"
#include "Scripts/UI/Dialogs/ConfirmationDialog.h"
#include "Scripts/UI/Screen/SendOffscreen.h"

namespace pw {

PW_QML_TYPE(BirdieDetailsMenu)

namespace {

constexpr int TraitsPerRow = 3;

// An empty slot does not match, and without an Aviary instance no bird counts as protected.
bool IsProtected(const Bird& bird) {
    const auto holdsIt = [&](const Aviary::Slot& slot) { return slot.Bird && slot.Bird->Id == bird.Id; };
    return Aviary::Instance && std::ranges::any_of(Aviary::Instance->ImmutableSlots(), holdsIt);
}

} // namespace

void BirdieDetailsMenu::InitializeAndPush(const Bird& bird, bool shouldShowReleaseButton, bool shouldShowEquipButton,
                                          bool shouldShowCornerHeaderParent, bool forceCollectedView) {
    auto* menu = Scenes::Find<BirdieDetailsMenu>();
    if (!menu)
        throw MissingReferenceException("No details menu is present in the scene");
    // The push would be dropped, and leave one bird on show and another to be released.
    if (IsTransitioning() || menu->IsInStack())
        return;
    menu->_bird = bird;
    menu->_shouldShowReleaseButton = shouldShowReleaseButton;
    menu->_shouldShowEquipButton = shouldShowEquipButton;
    menu->_shouldShowCornerHeaderParent = shouldShowCornerHeaderParent;
    menu->_shouldShowAsCollected = forceCollectedView;
    menu->Push();
}

void BirdieDetailsMenu::OnCreated() {
    MenuPanel::OnCreated();
    _closeButton->OnClick.Subscribe(this, &BirdieDetailsMenu::OnBackButtonPressed);
    _releaseButton->OnClick.Subscribe(this, &BirdieDetailsMenu::OnReleaseButtonClicked);
    _equipButton->OnClick.Subscribe(this, [this] { OnEquipButtonClicked(); });
    // Read before any transition runs, since closing leaves the slot at scale 0.
    _startingSlotScale = _birdieMenuSlot->Object().LocalScale();
    _window->SetActive(false);
}

// IsTutorialActive may be unset, so it is tested before it is called. During the tutorial the
// close button does nothing.
void BirdieDetailsMenu::OnBackButtonPressed() {
    if (!(MatchScreen::IsTutorialActive && MatchScreen::IsTutorialActive()))
        MenuPanel::OnBackButtonPressed();
}

void BirdieDetailsMenu::OnPreEnterTransition() {
    if (_bird == Bird())
        throw InvalidOperationException("BirdieDetailsMenu must be pushed via InitializeAndPush to load a bird.");
    // Uncovered by a dialog, it is set up already.
    if (!IsInStack())
        Setup();
    MenuPanel::OnPreEnterTransition();
}

void BirdieDetailsMenu::Setup() {
    _window->SetActive(true);
    _cornerHeaderParentTransform->SetActive(_shouldShowCornerHeaderParent);
    // Moved out at once, with a duration of 0, so that EnterTransition can slide it in.
    TransformExtensions::SendOffscreen(*_cornerHeaderParentTransform, ScreenEdge::Right, 0, Ease::InBack);
    _equipButton->Object().SetActive(_shouldShowEquipButton);
    UpdateButtons();
    Tweens::Scale(&_releaseButton->Object(), 1, 0.3f).From(0).SetEase(Ease::OutBack);

    _birdieMenuSlot->SetInteractable(false);
    _birdieMenuSlot->SetFullscreenClippingMask(&RectTransform());
    _birdieMenuSlot->SetupBirdView(_bird, /*showEquippedIcon*/ true, /*startAnimated*/ true);
    _xpText->SetText(std::to_string(_bird.XpValue()));

    ClearSlots();
    int count = 0;
    for (const BirdPart* part : _bird.GetAllParts()) {
        // Five parts would put 3 tiles in the first row and 2 in the second; a sixth and any later
        // ones also go to the second.
        RectItem* row = count++ < TraitsPerRow ? _traitRow0 : _traitRow1;
        Instantiate<BirdiesMenuFeatureItemSlot>(_itemSlotTemplate, row)
            .Setup(part, /*showTypeIcon*/ true, /*unmarkNewlyCollected*/ false, _shouldShowAsCollected);
    }
}

void BirdieDetailsMenu::ClearSlots() {
    for (const Ref<RectItem>& row : {_traitRow0, _traitRow1}) {
        // Iterates over a copy, as destroying a tile can change the row's own list of children.
        for (SceneObject* tile : std::vector(row->Children()))
            tile->DestroyImmediate();
    }
}

void BirdieDetailsMenu::UpdateButtons() {
    const bool isEquipped = IsEquipped(_bird);
    _releaseButton->Object().SetActive(_shouldShowReleaseButton && !isEquipped && !IsProtected(_bird));
    SetAvailable(*_equipButton, !isEquipped);
    if (_equipButton->WaitingForConnection())
        ColorManager::Instance().EnableGreyscale(_equipButton->Object());
}

Task<> BirdieDetailsMenu::EnterTransition() {
    Tweens::MoveAnchoredX(_cornerHeaderParentTransform, 0, 0.2f).SetDelay(0.1f).SetEase(Ease::OutBack);
    Tweens::Scale(&_birdieMenuSlot->Object(), _startingSlotScale, 0.3f).From(0).SetEase(Ease::OutBack);
    Tweens::Fade(&GetCanvasGroup(), 1, 0.3f);
    // The traits' task alone is returned; the other tweens run beside it and are over by 0.3 s,
    // while the first tile ends at 0.4 s.
    return PopInTraits();
}

Task<> BirdieDetailsMenu::PopInTraits() {
    const Sequence sequence = Tweens::NewSequence(this);
    float start = 0.1f;
    for (const Ref<RectItem>& row : {_traitRow0, _traitRow1}) {
        for (SceneObject* tile : row->Children()) {
            sequence.Insert(start, Tweens::Scale(tile, 1, 0.3f).From(0.2f).SetEase(Ease::OutBack));
            sequence.Insert(start, Tweens::Fade(&tile->Require<CanvasGroup>(), 1, 0.3f).From(0));
            start += BirdiesMenuSlotTemplate::TweenDelay;
        }
    }
    return sequence.AsTask();
}

Task<> BirdieDetailsMenu::ExitTransition() {
    TransformExtensions::SendOffscreen(*_cornerHeaderParentTransform, ScreenEdge::Right, 0.3f, Ease::InBack);
    Tweens::Scale(&_birdieMenuSlot->Object(), 0, 0.2f).SetEase(Ease::InBack);
    return Tweens::Fade(&GetCanvasGroup(), 0, 0.3f).AsTask();
}

void BirdieDetailsMenu::OnPostExitTransition() {
    MenuPanel::OnPostExitTransition();
    // Merely covered by the release question, the menu still needs its bird and tiles.
    if (IsInStack())
        return;
    // An empty bird makes the next push throw unless it comes through InitializeAndPush.
    _bird = {};
    ClearSlots();
    _window->SetActive(false);
}

Task<> BirdieDetailsMenu::OnEquipButtonClicked() {
    // Blocks a second request while the first runs. UpdateButtons then runs after success and
    // failure alike, and judges the button by whether the bird is equipped.
    _equipButton->SetInteractable(false);
    try {
        const Task<> equipping = SkimmoClientSessionManager::Singleton()->EquipBirdAsync(_bird);
        co_await equipping;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    UpdateButtons();
}

void BirdieDetailsMenu::OnReleaseButtonClicked() {
    // A bird without a name gives an empty string. QString also upper-cases letters outside ASCII.
    const std::string name = QString::fromStdString(_bird.Name.value_or("")).toUpper().toStdString();
    ConfirmationDialog::Show({.CanBeClosed = true,
                              .CanTapEmptyAreaToDismiss = true,
                              .IsDestructive = true,
                              .HeaderLocalizedString = ConfirmationDialog::PresetHeaders::AreYouSure,
                              .BodyLocalizedString = LocalizedString("BIRD_RELEASE_QUESTION"),
                              .BodyLocalizedStringArguments = {_bird.XpValue(), name},
                              .YesCallback =
                                  [menu = Ref(this)] {
                                      // The menu may be gone by the time Yes is tapped.
                                      if (menu)
                                          menu->ReleaseBird();
                                  },
                              .NoCallback = [] { PopAsync(false, true); }});
}

Task<> BirdieDetailsMenu::ReleaseBird() {
    // The question stands until the backend has answered, and its Yes can be tapped again.
    if (!_releaseButton->IsInteractableSelf())
        co_return;
    _releaseButton->SetInteractable(false);
    bool isReleased = false;
    try {
        const Task<> releasing = SkimmoClientSessionManager::Singleton()->ReleaseBird(_bird);
        co_await releasing;
        isReleased = true;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // The answer can come during a transition, when a push would be dropped.
    while (IsTransitioning())
        co_await NextFrame();
    // Done even if the menu has been closed, because the same menu serves the next bird and a
    // disabled button would make ReleaseBird return at once.
    _releaseButton->SetInteractable(true);
    if (!IsInStack())
        co_return;

    if (isReleased) {
        // Taken before the stack is cleared, while it can still be read from it.
        const Ref<MenuPanel> bottom = TraceStack().front();
        ClearStackAsync(true);
        bottom->Push();
    } else if (dynamic_cast<ConfirmationDialog*>(ActiveMenu())) {
        // After a failure just the question is removed; if it is no longer on top, a pop would
        // take away another menu.
        PopAsync(false, true);
    }
}

} // namespace pw

#include "moc_BirdieDetailsMenu.cpp"
