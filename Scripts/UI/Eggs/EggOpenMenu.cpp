/*
 * Sets up the egg scene and repeats that set-up each time the menu enters. `InitialSetup` resets
 * the screen, waits for sample data or the cloud inventory, and then offers an egg, shows the
 * empty nest or leaves. It runs as a coroutine beside the enter transition, so input can arrive
 * before it has finished. The remaining helpers drive the labels, the egg count and the sliding
 * button corner, which the opening sequence uses as well.
 */
#include "Scripts/UI/Eggs/EggOpenMenu.h"

#include "Platform/Core/Application.h"
#include "Platform/Ui/UiTweens.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Audio/SkimmoMusicPlayer.h"
#include "Scripts/UI/Eggs/EggStage.h"
#include "Scripts/UI/Eggs/ReRollEggButton.h"
#include "Scripts/UI/Screen/SendOffscreen.h"

namespace pw {

PW_QML_TYPE(EggOpenMenu)

namespace {

constexpr float FadeDuration = 0.3f;
constexpr float MusicFadeDuration = 2;

} // namespace

void EggOpenMenu::OnCreated() {
    MenuPanel::OnCreated();
    _eggs = TakeRequestedEggs();
    // Test mode needs both a development build and the absence of a session manager.
    _testMode = Application::IsDevelopmentBuild && !SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    if (_testMode)
        _initializationTask = LoadSampleEggs();

    _screenTapArea->OnClick.Subscribe(this, &EggOpenMenu::OnScreenTapped);
    _nextButton->OnClick.Subscribe(this, &EggOpenMenu::OnNextButtonClicked);
    _closeButton->OnClick.Subscribe(this, &EggOpenMenu::OnCloseButtonClicked);
    _equipButton->OnClick.Subscribe(this, [this] { OnEquipButtonClicked(); });
    _emptyEggButton->OnClick.Subscribe(this, [this] { OnEmptyEggTapped(); });
    _reRollEggButton->ReRollGranted.Subscribe(this, [this] { ReRollEgg(); });
}

void EggOpenMenu::OnStarted() {
    // With a duration of zero the corner starts out of sight instead of sliding away.
    HideCorner(0);
    MenuPanel::OnStarted();
    if (const auto music = SkimmoMusicPlayer::Instance())
        music->ChangeSong(music->EggOpening, MusicFadeDuration);
}

void EggOpenMenu::OnDestroyed() {
    MenuPanel::OnDestroyed();
    DestroyedEvent.Raise();
}

void EggOpenMenu::OnPreEnterTransition() {
    MenuPanel::OnPreEnterTransition();
    // Not awaited: the menu fades in while the set-up goes on.
    InitialSetup();
}

Task<> EggOpenMenu::EnterTransition() {
    // Both groups are brought back, since being covered fades only the main one and leaving fades
    // the whole menu.
    return WhenAll(Tweens::Fade(&GetCanvasGroup(), 1, FadeDuration).AsTask(),
                   Tweens::Fade(_mainCanvasGroup, 1, FadeDuration).AsTask());
}

void EggOpenMenu::OnPreExitTransition() {
    _stage->StopCelebrating();
}

Task<> EggOpenMenu::ExitTransition() {
    if (!IsInStack())
        return Tweens::Fade(&GetCanvasGroup(), 0, FadeDuration).AsTask();
    return WhenAll(Tweens::Fade(_mainCanvasGroup, 0, FadeDuration).AsTask(), _stage->CoverSky().AsTask());
}

Routine EggOpenMenu::InitialSetup() {
    // Read once before the first wait, so the entire set-up follows the same answers even if the
    // queue or the tutorial changes meanwhile.
    const bool isTarget = _eggs.IsOpeningTargetEgg();
    const bool isLesson = IsEggOpeningTutorialActive();
    _eggOpenSequenceState = State::NoEggs;
    // Moves the request into this round and clears it, so the round after is an ordinary one.
    _isRerollingBird = std::exchange(_isRerollPending, false);
    _stage->Clear();
    _emptyEggButton->Object().SetActive(false);
    _upperLeftCornerParentTransform->SetActive(!isTarget);
    _lowerLeftCornerParentTransform->SetActive(!isTarget && !isLesson && !_isRerollingBird);
    _messageContainer->SetAlpha(0);
    ShowLabelText(nullptr);
    HideCorner(0.2f);

    // In test mode this waits for the sample eggs, without which the count below would be zero.
    co_await _initializationTask;
    // Shows the count known so far; it is written again once the inventory and the target egg are
    // settled.
    UpdateEggCountUI(EggCount(), false);
    co_await RefreshInventory();
    _eggs.SetupSceneForTargetEgg();
    UpdateEggCountUI(EggCount(), false);

    if (!isTarget && !isLesson && !_isRerollingBird)
        ShowCorner(_closeButton, 0.4f);
    if (EggCount() > 0 || _isRerollingBird) {
        co_await OfferEgg();
    } else if (isTarget) {
        // A target egg gets no close button here, so with nothing to open the menu leaves by
        // itself. `OnCloseButtonClicked` does nothing during a scene transition, hence the wait.
        while (!IsActive() || TransitionManager::IsTransitioning())
            co_await NextFrame();
        OnCloseButtonClicked();
    } else {
        AnimateEmptyEggShow();
    }
}

Task<> EggOpenMenu::RefreshInventory() {
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    const std::vector<UserItem> eggs = UserItemInventory::Singleton().Eggs();
    // An egg without an item id also counts as stale, because opening it would send the backend an
    // empty id.
    const bool isStale =
        UserItemInventory::IsOutOfSync || std::ranges::any_of(eggs, [](const UserItem& egg) { return !egg.ItemId; });
    if (isStale && session && session->IsAuthenticated() && !UserItemInventory::IsLoadingCloudInventory)
        UserItemInventory::LoadCloudInventoryAsync();
    // Also waits for a load that was started elsewhere, not just the one above.
    while (UserItemInventory::IsLoadingCloudInventory)
        co_await NextFrame();
}

Task<> EggOpenMenu::OfferEgg() {
    _eggOpenSequenceState = State::SettingUpEgg;
    // A re-roll keeps the egg and rarity of the round before. Otherwise `front()` relies on the
    // caller having found at least one egg.
    if (!_isRerollingBird) {
        _currentEgg = _eggs.GetAvailableEggs().front();
        _currentEggRarity = EggQueue::GetEggRarity(_currentEgg);
        ShowLabelText(IsEggOpeningTutorialActive() ? nullptr : _tapToOpenText.Get());
        Tweens::Fade(_messageContainer, 1, FadeDuration).SetDelay(0.5f);
    }
    co_await _stage->PresentEgg(_currentEggRarity);
    _eggOpenSequenceState = State::WaitingToOpenEgg;
    // The player has already asked for the re-roll, so no tap is awaited.
    if (_isRerollingBird)
        OnEggTapped();
}

void EggOpenMenu::AnimateEmptyEggShow() {
    SceneObject& nest = _emptyEggButton->Object();
    nest.SetActive(true);
    // Taps are refused until the nest has popped in, and afterwards too if there is no shop stack
    // to lead to.
    _emptyEggButton->SetInteractable(false);
    Tweens::Scale(&nest, 1, 0.3f).From(0).SetEase(Ease::OutBack).SetDelay(0.4f).OnComplete([this] {
        _emptyEggButton->SetInteractable(!_shopMenus.empty());
    });
}

void EggOpenMenu::UpdateEggCountUI(int eggs, bool withAnimation) {
    // `eggs` is captured by value, as the animated path runs this after the function has returned.
    const auto update = [this, eggs] {
        _eggCountText->SetText(std::to_string(eggs));
        _eggsLeftTextLocalization->SetArguments(eggs);
    };
    if (!withAnimation)
        return update();
    // Both labels start to punch together, and the number changes 0.175 seconds into the 0.7
    // second movement.
    Tweens::NewSequence(this)
        .Insert(0, Tweens::PunchScale(_eggCountText, 0.3f, 0.7f, 5))
        .Insert(0, Tweens::PunchScale(_eggsLeftTextLocalization, 0.3f, 0.7f, 5))
        .InsertCallback(0.175f, update);
}

void EggOpenMenu::ShowLabelText(const Label* message) {
    for (Label* label : {_tapToOpenText.Get(), _noEmptySlotsText.Get(), _getOnlineText.Get(), _unknownErrorText.Get()})
        label->SetActive(label == message);
    const bool isPostponed = message == _noEmptySlotsText.Get() || message == _getOnlineText.Get();
    // The note is for a single requested egg that could not be opened now, offline or for lack of
    // slots. A re-roll has no such egg left to keep.
    _eggAddedToInventoryText->SetActive(isPostponed && _eggs.IsOpeningTargetEgg() && !_isRerollingBird);
}

Tween EggOpenMenu::ShowCorner(const CustomButton* button, float delay) {
    return Tweens::MoveAnchored(_lowerRightCornerParentTransform, {}, 0.2f)
        .SetEase(Ease::OutBack)
        .SetDelay(delay)
        .OnStart([this, button] {
            // Buttons are switched as the slide starts, not when it is requested, so the delay
            // does not expose the new button early.
            _lowerRightCornerParentTransform->Require<CanvasGroup>().SetBlocksRaycasts(true);
            for (CustomButton* each : {_nextButton.Get(), _closeButton.Get(), _equipButton.Get()})
                each->Object().SetActive(each == button);
            // The re-roll button never arrives with the corner; `OnNextButtonClicked` turns it on
            // when the details open.
            _reRollEggButton->Object().SetActive(false);
        });
}

void EggOpenMenu::HideCorner(float duration) {
    // Stops a `ShowCorner` that is still waiting or sliding, which would otherwise bring the
    // corner back.
    Tweens::Kill(_lowerRightCornerParentTransform);
    // Taken out of input at once, so the buttons cannot be pressed on their way out.
    _lowerRightCornerParentTransform->Require<CanvasGroup>().SetBlocksRaycasts(false);
    TransformExtensions::SendOffscreen(*_lowerRightCornerParentTransform, ScreenEdge::Right, duration, Ease::InBack);
}

} // namespace pw

#include "moc_EggOpenMenu.cpp"
