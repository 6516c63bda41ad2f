/*
 * Plays the egg's appearance, the taps and the hatching as tweens, particles and sounds.
 * PresentEgg stores the egg's rarity for the opening sound in Hatch, and raises a waiting flag
 * that TapEgg drops. Hatch fills the bird's views first and reveals them when the skeleton reports
 * the burst. Clear hides the bird again, so it belongs before the next egg.
 */
#include "Scripts/UI/Eggs/EggStage.h"

#include "Platform/Ui/UiTweens.h"

namespace pw {

PW_QML_TYPE(EggStage)

namespace {

using rules::PartRarity;

std::string EntryFor(const QStringList& entries, PartRarity rarity) {
    // QStringList::value gives an empty string for an index outside the list, so a list that is
    // too short does not crash here.
    return entries.value(int(rarity)).toStdString();
}

void SetEmission(SceneObject& systems, bool isEnabled) {
    for (ParticleSystem* system : systems.GetComponentsInChildren<ParticleSystem>())
        system->IsEmissionEnabled = isEnabled;
}

} // namespace

void EggStage::OnCreated() {
    _spaceBackgroundTintImage->SetColor({1, 1, 1, 1});
}

void EggStage::Clear() {
    _eggOpenSkeleton->Object().SetActive(false);
    for (ParticleSystem* particles : {_preOpenForegroundParticles.Get(), _postOpenBackgroundParticles.Get()}) {
        particles->Stop();
        particles->Clear();
    }
    _raysCanvasGroup->SetAlpha(0);
    _birdiesSlot->Require<CanvasGroup>().SetAlpha(0);
}

Task<> EggStage::PresentEgg(PartRarity rarity) {
    _eggRarity = rarity;
    _isEggWaiting = true;
    _eggOpenSkeleton->Object().SetActive(true);
    _eggOpenSkeleton->SetEggRank(rarity);
    ShowSky(rarity);
    // ShowSky swaps the sprite while the tint still covers it. The fade then runs from 0.5 to 0.8
    // seconds, slightly past the egg's own entrance, and is not awaited.
    Tweens::Fade(_spaceBackgroundTintImage, 0, 0.3f).SetDelay(0.5f);
    PlaySfx(_revealSfx, rarity);

    co_await Tweens::Scale(&_eggOpenSkeleton->Object(), 1, 0.3f).From(0).SetEase(Ease::OutBack).SetDelay(0.4f);
    // The egg needs 0.7 seconds to grow, delay included, and can be tapped meanwhile. A tap at 0.5
    // seconds has already stopped the particles, and without this check they would start after it.
    if (_isEggWaiting)
        _preOpenForegroundParticles->Play();
}

void EggStage::TapEgg() {
    _isEggWaiting = false;
    _preOpenForegroundParticles->Stop();
    _eggOpenSkeleton->PlayTapAnimation();
    _eggSfxAudioSource->PlayOneShot(_tapSfx);
}

Task<> EggStage::Hatch(const Bird& bird) {
    const TaskSource<> burst;
    SetupBirdieUI(bird);
    // The callback runs long after this method has returned, so it takes the rarity by value
    // instead of holding on to the bird reference.
    _eggOpenSkeleton->PlayEggOpenAnimation([this, burst, rarity = bird.Rarity] {
        // Before the result is set, so that whoever awaits the task finds the bird already
        // appearing.
        ShowBirdie(rarity);
        burst.SetResult();
    });
    PlaySfx(_openSfx, _eggRarity);
    return burst.GetTask();
}

void EggStage::StopCelebrating() {
    _postOpenBackgroundParticles->Stop();
}

Tween EggStage::CoverSky() {
    return Tweens::Fade(_spaceBackgroundTintImage, 1, 0.6f);
}

void EggStage::SetupBirdieUI(const Bird& bird) {
    _birdiesSlot->SetupBirdView(bird, false, true);
    _birdiesSlot->ApplyClippingMask(&RectTransform());
    _birdAvatar->SetBird(bird);
    // Both are set for every bird, so nothing lingers from the last one: a legendary bird turns on
    // both groups, an epic one the first, and a lesser one neither.
    SetEmission(*_epicBirdParticles, bird.Rarity >= PartRarity::Epic);
    SetEmission(*_legendaryBirdParticles, bird.Rarity == PartRarity::Legendary);
}

void EggStage::ShowBirdie(PartRarity rarity) {
    // A plain egg can hold a grand bird, so behind the flash the sky takes the bird's rarity.
    Tweens::Fade(_flash, 0, 0.45f).From(0.9f);
    ShowSky(rarity);
    PlaySfx(_birdSfx, rarity);
    Tweens::Fade(_raysCanvasGroup, 1, 0.3f);
    _postOpenBackgroundParticles->Play();

    _birdiesSlot->Require<CanvasGroup>().SetAlpha(1);
    Tweens::Scale(&_birdAvatar->Object(), 1, 0.5f).From(0.2f).SetEase(Ease::OutBack, 2);
    Tweens::Fade(&_birdAvatar->Require<CanvasGroup>(), 1, 0.5f).From(0);
    // The backgrounds follow the bird: they start at 0.25 seconds and end at 0.6, while the avatar
    // is done at 0.5.
    for (RectItem* background : {_birdiesSlotBackground.Get(), _birdiesBirdBackground.Get()}) {
        Tweens::Scale(background, 1, 0.35f).From(0.3f).SetEase(Ease::OutBack).SetDelay(0.25f);
        Tweens::Fade(&background->Require<CanvasGroup>(), 1, 0.35f).From(0).SetDelay(0.25f);
    }
}

void EggStage::ShowSky(PartRarity rarity) {
    _spaceBackgroundImage->SetSprite(EntryFor(_spaceBackgroundTintSprites, rarity));
}

void EggStage::PlaySfx(const QStringList& clips, PartRarity rarity) {
    _eggSfxAudioSource->PlayOneShot(EntryFor(clips, rarity));
}

} // namespace pw

#include "moc_EggStage.cpp"
