/*
 * Presents the level at the front of the queue, from an invisible canvas to the button that leads
 * on. Present sets up the starting look while the level is still queued, waits until the screen is
 * free, and then has PlaySequence take the level and build one timeline. The Append methods add to
 * the end of that timeline, so the order of their calls is the order on screen: the bar fills, the
 * level number bursts, the rewards open. They rely on the scales and alphas that SetupSequence has
 * set.
 */
#include "Scripts/UI/LevelUp/LevelUpMenu.h"

#include "Platform/Audio/AudioExtensions.h"
#include "Platform/Core/Application.h"
#include "Platform/Ui/UiTweens.h"
#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/UI/Collection/BirdiesMenuFeatureItemSlot.h"
#include "Scripts/UI/Eggs/EggOpenMenu.h"
#include "Scripts/UI/Menus/BackButtonListener.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/Screen/OverlayBackground.h"
#include "Scripts/UI/Screen/SendOffscreen.h"

namespace pw {

PW_QML_TYPE(LevelUpMenu)

namespace {

constexpr float SliderHeight = 150;
/// The bar is full a little before its sound ends.
constexpr float FillShareOfSound = 0.9f;
constexpr float WidestPan = 0.95f;
constexpr Ease FillEase = Ease::InOutSine;

void ShowPrize(Label& label, int amount) {
    // Hides the whole chip, not just its text, when there is nothing to give.
    label.Parent()->SetActive(amount > 0);
    label.SetText(fmt::format("+{}", amount));
}

} // namespace

void LevelUpMenu::OnCreated() {
    _audioSource = &Require<AudioSource>();
    // Stays invisible until Present has set everything up.
    Require<CanvasGroup>().SetAlpha(0);
    OverlayBackground::Instance()->Hide(0);
    _nextRewardButton->OnClick.Subscribe(this, &LevelUpMenu::OnNextButtonClicked);
    BackButtonListener::PressedEvent.Subscribe(this, [this] {
        // The back button acts as the next button only while no menu is open and nothing is
        // changing.
        if (MenuPanel::TraceStack().empty() && !MenuPanel::IsTransitioning() && !TransitionManager::IsTransitioning())
            _nextRewardButton->OnSubmit();
    });
}

void LevelUpMenu::OnStarted() {
    Present();
}

Routine LevelUpMenu::Present() {
    // Fills the queue if the scene was opened directly, as PeekSequence throws on an empty one.
    if (Application::IsDevelopmentBuild && !XPLevel::IsInitialized())
        co_await QueueSamples();

    // Only peeks: if the scene closes before the animation starts, the level is still pending.
    SetupSequence(PeekSequence());
    // The fade runs alongside the steps below and is awaited after them.
    const Task<> fadeIn = Tweens::Fade(&Require<CanvasGroup>(), 1, _fadeInDuration).AsTask();
    co_await EndOfFrame();
    TransformExtensions::SendOffscreen(*_cornerParentTransform, ScreenEdge::Right, 0);
    while (TransitionManager::IsTransitioning())
        co_await NextFrame();
    co_await fadeIn;
    PlaySequence();
}

void LevelUpMenu::SetupSequence(const LevelUpInfo& info) {
    const int level = info.XpLevel.Level;
    // The level below may have no row, and then the bar starts at 0. If level 4 needs 100 and
    // level 5 needs 250, the bar for level 5 runs from 100 to 250.
    const std::optional<XPLevel> before = XPLevel::GetLevel(level - 1);
    _slider->SetMaxValue(info.XpLevel.Experience);
    _slider->SetMinValue(before ? before->Experience : 0);
    _slider->SetValue(_slider->MinValue());
    _sliderParentTransform->Require<LayoutElement>().SetMinSize({-1, SliderHeight});
    // The old number stays up until Flash puts in the new one.
    _levelText->SetText(std::to_string(level - 1));

    _mainWindowLayoutElement->SetMinSize({-1, _windowBackgroundStartHeight});
    _levelFlashImage->SetColor({0, 0, 0, 0});
    _particlesCanvasGroup->SetAlpha(0);
    _rewardsParentCanvasGroup->SetAlpha(0);
    _traitsDiscoveredParentTransform->SetLocalScale({0, 0});
    _nextRewardButton->Object().SetActive(false);
    SetupPrizes(level);
    SetupTiles(info.DiscoveredParts);
}

void LevelUpMenu::SetupPrizes(int level) {
    const auto& rewards = SkimmoAccountDetails::RewardsMap.XpLevelRewards;
    const auto found = rewards.find(level);
    // A level without an entry in the map gets a default reward.
    const SkimmoReward reward = found == rewards.end() ? SkimmoReward() : found->second;
    int eggs = 0;
    // Adds up quantities, not entries: two items of 2 and 1 read +3.
    for (const auto& item : reward.Items)
        eggs += item.Quantity;
    ShowPrize(*_buxText, reward.Bux);
    ShowPrize(*_eggsText, eggs);
}

void LevelUpMenu::SetupTiles(const std::vector<std::string>& discoveredParts) {
    std::vector<const BirdPart*> parts;
    for (const std::string& id : discoveredParts) {
        // Parts that the catalogue doesn't know are left out.
        if (const BirdPart* part = BirdPartCatalog::TryGetPart(id))
            parts.push_back(part);
    }
    _traitsDiscoveredParentTransform->SetActive(!parts.empty());

    auto part = parts.begin();
    // Slots fill in order. Three parts in five slots leave the last two hidden, while parts beyond
    // the last slot are not shown.
    for (SceneObject* slot : _rewardsContainerTransform->Children()) {
        slot->SetActive(part != parts.end());
        slot->SetLocalScale({0, 0});
        if (part != parts.end())
            Instantiate<BirdiesMenuFeatureItemSlot>(_partTileTemplate, slot).Setup(*part++, true, false, false);
    }
}

void LevelUpMenu::PlaySequence() {
    // Only the number is needed from here on, as the tiles are already built.
    const int level = TakeSequence().XpLevel.Level;
    const Sequence sequence = Tweens::NewSequence(this);
    AppendFill(sequence);
    AppendBurst(sequence, level);
    sequence.AppendInterval(0.4f);
    AppendRewards(sequence);
    sequence.AppendCallback([this] { _nextRewardButton->Object().SetActive(true); });
    sequence.Append(Tweens::MoveAnchored(_cornerParentTransform, {}, 0.25f).SetEase(Ease::OutBack, 1.4f));
}

void LevelUpMenu::AppendFill(const Sequence& sequence) {
    // A clip of 2 seconds gives a fill of 1.8.
    const float duration = FillShareOfSound * _fillSfx.Length();
    AudioExtensions::Play(_audioSource, _fillSfx);
    const auto setPan = [this](float pan) { _audioSource->Pan = pan; };
    // The pan and the bar share duration and ease, so the sound moves from left to right in step
    // with the fill.
    sequence.Append(Tweens::Value(this, -WidestPan, WidestPan, duration, setPan).SetEase(FillEase));
    sequence.Join(Tweens::Slide(_slider, _slider->MaxValue(), duration).SetEase(FillEase));
}

void LevelUpMenu::AppendBurst(const Sequence& sequence, int level) {
    sequence.AppendCallback([this] {
        // Back to the centre, as the fill left the pan far to the right.
        _audioSource->Pan = 0;
        AudioExtensions::Play(_audioSource, _finishSfx);
        Tweens::Fade(_particlesCanvasGroup, 1, 0.2f);
        _sparkleParticles->Play();
    });
    sequence.Append(Tweens::PunchScale(_windowBackgroundTransform, 0.2f, 0.35f, 8).SetEase(Ease::InOutBack));
    // Read after the punch is appended, so it is the punch's end. After a fill of 1.8 seconds that
    // is 2.15: the number changes at 1.975, halfway through the punch, and gets its own punch from
    // 2.1.
    const float end = sequence.Duration();
    sequence.InsertCallback(end - 0.175f, [this, level] { Flash(level); });
    sequence.Insert(end - 0.05f, Tweens::PunchScale(_levelText, 0.2f, 0.3f).SetEase(Ease::OutBack));
}

void LevelUpMenu::Flash(int level) {
    _levelText->SetText(std::to_string(level));
    _levelBurstParticles->Play();
    _levelFlashImage->SetColor({1, 1, 1, 1});
    Tweens::Scale(_levelFlashImage, 2.5f, 0.4f).SetDelay(0.05f);
    Tweens::Fade(_levelFlashImage, 0, 0.4f).SetDelay(0.05f);
}

void LevelUpMenu::AppendRewards(const Sequence& sequence) {
    sequence.AppendCallback([this] { OpenUpWindow(); });
    // A callback takes no time, so what is inserted here starts as the window opens.
    const float start = sequence.Duration();
    sequence.Insert(start, Tweens::Scale(_traitsDiscoveredParentTransform, 1, 0.2f).SetEase(Ease::OutBack));

    const std::vector<SceneObject*>& tileSlots = _rewardsContainerTransform->Children();
    for (size_t i = 0; i < tileSlots.size(); ++i) {
        SceneObject* slot = tileSlots[i];
        // Spreads the slots over 0.3 seconds: three of them start 0.1, 0.2 and 0.3 after the
        // window. Hidden slots count too.
        const float time = start + 0.3f / tileSlots.size() * (i + 1);
        sequence.Insert(time, Tweens::Fade(&slot->Require<CanvasGroup>(), 1, 0.3f).From(0).SetEase(Ease::OutSine));
        sequence.Insert(time, Tweens::Scale(slot, 1, 0.25f).SetEase(Ease::OutBack));
        // SetupTiles has already hidden the empty slots, so they make no sound.
        if (slot->IsActiveSelf())
            sequence.InsertCallback(time, [this] { _audioSource->PlayOneShot(_tileSfx); });
    }
}

// These tweens run beside the timeline, not in it, so the tiles appear while the window is still
// growing.
void LevelUpMenu::OpenUpWindow() {
    Tweens::MinSize(&_sliderParentTransform->Require<LayoutElement>(), {-1, 0}, 0.3f);
    Tweens::Fade(&_sliderParentTransform->Require<CanvasGroup>(), 0, 0.3f);
    Tweens::Fade(&_windowBackgroundTransform->Require<CanvasGroup>(), 0, 0.3f);
    Tweens::MinSize(_mainWindowLayoutElement, {-1, _windowBackgroundEndHeight}, 0.4f);
    Tweens::Scale(_headerTransform, 0.8f, 0.4f);
    Tweens::Fade(_rewardsParentCanvasGroup, 1, 0.3f);
}

// The queue needs no change here, as the level left it in PlaySequence.
void LevelUpMenu::OnNextButtonClicked() {
    EggOpenMenu::TryNavigateToScene(true);
}

} // namespace pw

#include "moc_LevelUpMenu.cpp"
