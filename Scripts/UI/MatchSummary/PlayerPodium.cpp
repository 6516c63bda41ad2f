/*
 * Shows a bird's standing from before the round, then animates it to the one after. SetupView must
 * come first: it stores the result, both ranks and the final slot, which the later steps read.
 * PlayRoundScoreAnimation pops up the points, fills the bar and writes the new rank while that is
 * hidden; PlayPodiumTransition then slides the podium into its final slot and fades the rank in.
 * Height is worked out anew each late frame from the place on the screen, so the slide only has to
 * move sideways.
 */
#include "Scripts/UI/MatchSummary/PlayerPodium.h"

#include "Platform/Audio/AudioExtensions.h"
#include "Platform/Core/Random.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/Screen.h"
#include "Platform/Ui/UiTweens.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"
#include "Scripts/UI/Colors/ColorManager.h"
#include "Scripts/UI/Timers/TimeFormats.h"

namespace pw {

PW_QML_TYPE(PlayerPodium)

namespace {

constexpr float PopSeconds = 0.4f;
constexpr float PopStartScale = 0.4f;
constexpr float PopOvershoot = 2.2f;
constexpr float CountSeconds = 0.4f;
constexpr int LeftmostBirdOrder = 50;

struct Stance {
    float Scale;
    float Height;
};

Stance StanceAt(int rank) {
    return rank == 0 ? Stance{1.4f, 125} : Stance{1, 100};
}

Tween PopIn(SceneObject& object, float seconds) {
    return Tweens::Scale(&object, 1, seconds).From(PopStartScale).SetEase(Ease::OutBack, PopOvershoot);
}

} // namespace

void PlayerPodium::SetupView(int previousRank, const BirdRoundResult& result, int newRank, int maxPoints,
                             SceneObject& finalSlot, std::optional<int> level) {
    _previousRank = previousRank;
    _roundResult = result;
    _newRank = newRank;
    // At least 1, because ShareOfGoal divides by it.
    _maxPoints = static_cast<float>(std::max(maxPoints, 1));
    _finalPodiumTransform = &finalSlot;
    _testMode = !SkimmoGameTypeManager::Singleton();

    // Finds the bird, so it precedes UpdateGameModeScore, which reports a bird that was not found
    // as unfinished. It also needs the previous rank and the final slot set above.
    UpdatePlayerInfo(level);
    UpdateRank(previousRank);
    UpdateGameModeScore();
    UpdateRoundScore();
    UpdateBirdCanvasSortingOverride();
    StandOnSlope();
}

// The slope's ends lie half a podium beyond the screen, plus the safe area's insets, so it also
// covers podiums that are scrolling in or out. The left end gives _maxY, the right end _minY, and
// halfway gives their mean.
void PlayerPodium::StandOnSlope() {
    const float halfWidth = RectTransform().Width() / 2;
    const Rect safeArea = Screen::SafeArea();
    const float left = -(halfWidth + safeArea.Min.X / Screen::Scale());
    const float right = Screen::Size().X + halfWidth + (Screen::PixelSize().X - safeArea.Max.X) / Screen::Scale();
    const float x = Object().Position().X;
    Object().SetPosition({x, Screen::Size().Y * Lerp(_maxY, _minY, InverseLerp(left, right, x))});
}

void PlayerPodium::UpdatePlayerInfo(std::optional<int> level) {
    SkimmoBirdDetails details;
    if (_testMode) {
        _isLocalPlayer = SlotIndex() == 0;
        details.DisplayName = fmt::format("Debug {0:03}", SlotIndex());
        details.PlayerLevel = level.value_or(Random::Range(1, 50));
        UpdateColor(static_cast<int>(_roundResult.NetworkId));
        UpdateBird(Bird::CreateRandom());
    } else if ((_networkBird =
                    SkimmoGameTypeManager::Singleton()->TryGetTrackedBirdWithNetworkId(_roundResult.NetworkId))) {
        _isLocalPlayer = _networkBird->IsLocalPlayersBird();
        details = _networkBird->BirdDetails.Value();
        UpdateColor(_networkBird->BirdColourPalleteId.Value());
        UpdateBird(details.BirdCosmetics);
    } else {
        // The name and level below then come from default details, and the colours stay as they
        // were, since UpdateColor is not called.
        _avatar->Object().SetActive(false);
    }
    _podiumBackground->SetColor(_isLocalPlayer ? _playerPodiumBackground : _opponentPodiumBackground);
    _playerNameText->SetText(details.DisplayName);
    _playerLevelText->SetText(std::to_string(details.PlayerLevel));
}

void PlayerPodium::UpdateColor(int colourSlot) {
    const Color color = ColorManager::GetPlayerPalette(colourSlot).LightColor;
    _podiumDrapeImage->SetColor(color);
    _playerNameText->SetColor(color);
    _scoreFillImage->SetColor(color);
}

// The text counts from 1 and has no cap, but the badge has one: with four sprites, rank 6 shows
// sprite 3 and the text 7.
void PlayerPodium::UpdateRank(int rank) {
    const int badge = std::min(rank, static_cast<int>(_placementBadgeSprites.size()) - 1);
    _placementBadgeImage->SetSprite(_placementBadgeSprites.value(badge).toStdString());
    _rankText->SetText(std::to_string(rank + 1));
}

void PlayerPodium::UpdateBird(const Bird& bird) {
    const Stance stance = StanceAt(_previousRank);
    _avatar->Object().SetLocalScale(Vec2::All(stance.Scale));
    _avatar->Object().SetLocalPosition({0, stance.Height});
    _avatar->SetBirdCosmetics(bird);
    _avatar->PoseForMatchSummary(false);
    // A moving portrait costs seven times as much as a still one. Those that move must not do so in step.
    _avatar->View().IsFrozen = !_isLocalPlayer && _finalPodiumTransform->SiblingIndex() != 0;
    if (!_avatar->View().IsFrozen)
        _avatar->View().Advance(Random::Range(0.0f, 5.0f));
}

void PlayerPodium::UpdateGameModeScore() {
    // An untracked bird gets the same text as an unfinished one, whatever the game type. Test mode
    // has no bird to ask, so it skips this check and shows flaps.
    if (!_testMode && !(_networkBird && _networkBird->IsStateFlagSet(GameState::FINISHED))) {
        _gameModeScoreText->SetLocalized(_dnfLocalizedString);
        return;
    }
    switch (_testMode ? SkimmoGameType::LowestFlaps : SkimmoGameTypeManager::MatchDetails().GameType) {
    case SkimmoGameType::LowestFlaps:
        _gameModeScoreText->SetLocalized(_lowestFlapsModeScoreLocalizedString.With(_roundResult.FlapCount));
        return;
    case SkimmoGameType::Race:
        _gameModeScoreText->SetLocalized(
            _raceModeScoreLocalizedString.With(RaceModeTimeFormatter::Format(_roundResult.FinishTime)));
        return;
    default: throw ArgumentOutOfRangeException("A podium cannot show this game type.", "GameType");
    }
}

// Writes the state from which PlayRoundScoreAnimation counts on. With a total of 12, of which 5
// from this round, and a goal of 20, the text starts at 7 and the bar at 0.35; they later run up
// to 12 and 0.6.
void PlayerPodium::UpdateRoundScore() {
    _roundScoreText->SetText(fmt::format("+{0}", _roundResult.RoundScore));
    _roundScorePointsText->SetArguments(_roundResult.RoundScore);
    _scoreFillImage->SetFillAmount(ShareOfGoal(PreviousTotal()));
    _scoreText->SetText(std::to_string(PreviousTotal()));
}

// The order falls from left to right: slot 0 gets 50, slot 3 gets 47. It depends on the current
// parent, so it must be applied again after a change of slot.
void PlayerPodium::UpdateBirdCanvasSortingOverride() {
    _birdieParentCanvasOverride->RelativeSortOrder = LeftmostBirdOrder - SlotIndex();
    _birdieParentCanvasOverride->ApplySortOverride();
}

Sequence PlayerPodium::PlayRoundScoreAnimation() {
    // The new rank is written while its group is invisible, so the badge is not seen to change.
    // PlayPodiumTransition fades the group in again.
    _rankCanvasGroup->SetAlpha(0);
    _roundScoreCanvasGroup->SetAlpha(0);
    UpdateRank(_newRank);

    const Sequence sequence = Tweens::NewSequence(this);
    sequence.Append(Tweens::Fade(_roundScoreCanvasGroup, 1, PopSeconds))
        .Join(PopIn(_roundScoreCanvasGroup->Object(), PopSeconds));
    if (_isLocalPlayer)
        sequence.JoinCallback([this] { _roundScorePopAudioSource->Play(); });

    const auto writeScore = [this](int score) { _scoreText->SetText(std::to_string(score)); };
    sequence.AppendInterval(0.2f)
        .Append(Tweens::Fill(_scoreFillImage, ShareOfGoal(_roundResult.TotalScore), CountSeconds))
        .Join(Tweens::Value(this, PreviousTotal(), _roundResult.TotalScore, CountSeconds, writeScore)
                  .SetEase(Ease::OutSine));
    if (_isLocalPlayer)
        sequence.JoinCallback([this] { PlayPointsMeterSound(); });
    sequence.SetEase(Ease::OutSine);
    return sequence;
}

// The pitch follows the bar, from 0.8 when empty to 1.2 when full. Going from 7 to 12 points of 20
// raises it from 0.94 to 1.04; the volume then falls to 0 within 0.1 seconds.
void PlayerPodium::PlayPointsMeterSound() {
    const auto pitchAt = [this](int points) { return Lerp(0.8f, 1.2f, ShareOfGoal(points)); };
    _pointsMeterAudioSource->SetPitch(pitchAt(PreviousTotal()));
    _pointsMeterAudioSource->Play();
    Tweens::NewSequence(this)
        .Append(AudioExtensions::FadePitch(_pointsMeterAudioSource, pitchAt(_roundResult.TotalScore), CountSeconds)
                    .SetEase(Ease::OutSine))
        .Append(AudioExtensions::FadeVolume(_pointsMeterAudioSource, 0, 0.1f));
}

Sequence PlayerPodium::PlayPodiumTransition(bool isGameOver) {
    // Putting the old position back after the change of parent lets the slide start where the
    // podium stood. It ends at 0, the new slot's own anchor.
    const Vec2 place = Object().Position();
    Object().SetParent(_finalPodiumTransform);
    Object().SetPosition(place);

    // Durations differ so that the podiums do not move as one block. Negative delays count as 0:
    // about half start at once, the rest up to 0.05 seconds later.
    const float seconds = Random::Range(0.45f, 0.55f);
    const Tween slide = Tweens::MoveAnchoredX(&Object(), 0, seconds)
                            .SetEase(Ease::InOutBack, Random::Range(1.01f, 1.05f))
                            .SetDelay(std::max(Random::Range(-0.05f, 0.05f), 0.0f))
                            .OnStart([this, seconds] { PlayMoveSound(seconds); })
                            .OnUpdate([this] {
                                _podiumMoveAudioSource->Pan = Clamp01(Object().Position().X / Screen::Size().X) * 2 - 1;
                            });

    // With 0.48 seconds, the points fade out from 0.24 to 0.36 and the rank fades in from 0.32 to
    // 0.44, before the slide ends. The sort order is read after the change of parent, so it suits
    // the new slot.
    const Stance stance = StanceAt(_newRank);
    return Tweens::NewSequence(this)
        .Append(slide)
        .Join(Tweens::Scale(&_avatar->Object(), stance.Scale, seconds))
        .Join(Tweens::MoveY(&_avatar->Object(), stance.Height, seconds))
        .Join(Tweens::Fade(_roundScoreCanvasGroup, 0, seconds / 4).SetDelay(seconds / 2))
        .JoinCallback([this] { UpdateBirdCanvasSortingOverride(); })
        .Join(Tweens::Fade(_rankCanvasGroup, 1, seconds / 4).SetDelay(seconds / 1.5f))
        .Join(isGameOver && _newRank == 0 ? PlayWinnerAnimation() : PopIn(_rankCanvasGroup->Object(), seconds / 3));
}

void PlayerPodium::PlayMoveSound(float seconds) {
    // Judged by rank alone, not by whether the slot changed.
    if (_newRank == _previousRank)
        return;
    const AudioClip& clip = Random::Value() >= 0.5f ? _podiumMoveAudioClip0 : _podiumMoveAudioClip1;
    AudioExtensions::Play(_podiumMoveAudioSource, clip, Random::Range(0.05f, 0.1f), seconds / clip.Length());
}

Sequence PlayerPodium::PlayWinnerAnimation() {
    SceneObject* badge = _placementBadgeImage->Parent();
    const Sequence sequence = Tweens::NewSequence(this);
    sequence.Append(Tweens::Scale(badge, 1.5f, 0.6f).SetEase(Ease::OutExpo))
        .Append(Tweens::Scale(badge, 1.3f, 0.2f).SetEase(Ease::OutBack, 8))
        .JoinCallback([this] { StartCelebration(); })
        .Join(Tweens::Scale(&_winnerText->Object(), 1, 0.6f).From(0.3f).SetEase(Ease::OutBack, 2.4f))
        .Join(Tweens::Fade(_winnerText, 1, 0.6f).From(0))
        .SetDelay(0.4f);
    return sequence;
}

void PlayerPodium::StartCelebration() {
    _winnerText->Object().SetActive(true);
    _winnerRaysImage->SetActive(true);
    _confettiCannonParticles->SetActive(true);
    _winnerAudioSource->Play();
    _confettiCannonAudioSource->Play();
    // UpdateBird froze this portrait unless it is the local player's or bound for the leftmost
    // slot.
    _avatar->View().IsFrozen = false;
}

} // namespace pw

#include "moc_PlayerPodium.cpp"
