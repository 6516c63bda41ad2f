/*
 * Fills a tile from one part and plays its preview on a tap. `Setup` first settles the status to
 * show, and the outline, name and silhouette all follow from it. It then picks a preview by the
 * class of the part. A trail leaves a renderer behind and a cup sound leaves a clip, and these are
 * what `OnSubmit` plays later, in a routine that replaces the one before.
 */
#include "Scripts/UI/Collection/BirdiesMenuFeatureItemSlot.h"

#include "Platform/Audio/AudioExtensions.h"
#include "Platform/Render/RenderItem.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Presentation/Bird/BirdTints.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoCupSound.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonTexture.h"
#include "Scripts/UI/Collection/UITrailRenderer.h"

namespace pw {

PW_QML_TYPE(BirdiesMenuFeatureItemSlot)

namespace {

// Indexed by the value of the part type, so the order must match the enum. `at` throws for a value
// past the end.
constexpr std::array TypeNames{"Body", "Wings", "Palette", "Trail", "CupSound"};
constexpr std::array StatusNames{"Undiscovered", "Discovered", "Collected"};

// The whole preview of a trail, with any cross-fades included.
constexpr float TrailSeconds = 3;
// One half of a cross-fade, out or in: a full swap of pictures takes 0.4 seconds.
constexpr float CrossFadeSeconds = 0.2f;
/// Wings without a body are magnified to fill the tile.
constexpr float WingsMagnification = 1.8f;

} // namespace

void BirdiesMenuFeatureItemSlot::Setup(const BirdPart* part, bool showTypeIcon, bool unmarkNewlyCollected,
                                       bool forceCollected) {
    if (!part)
        return Log::Error("BirdiesMenuFeatureItemSlot::Setup() part is null");
    const PoolStatus status = part->PoolStatus();
    const BirdPart::PartType type = part->Type();
    _shownStatus = forceCollected ? PoolStatus::Collected : status;
    Object().SetName(fmt::format("Slot {0} ({1}-{2}-{3})", Object().SiblingIndex(), part->PartId(),
                                 TypeNames.at(size_t(type)), StatusNames.at(size_t(status))));

    // `value` gives an empty string for a type that the list does not reach, where an index would
    // be out of range.
    _partTypeImage->SetSprite(_partTypeSprites.value(int(type)).toStdString());
    _partTypeImage->SetActive(showTypeIcon);
    const bool showsCollected = _shownStatus == PoolStatus::Collected;
    // The rarity is withheld until the part shows as collected.
    UpdateRarity(showsCollected ? std::optional(part->Rarity) : std::nullopt, !showsCollected);
    ShowName(*part);

    // Read before the marker is cleared, so this tile still shows the part as new.
    const bool isNew = part->IsNewlyCollected();
    _newlyDiscoveredIndicatorGameObject->SetActive(isNew);
    if (isNew && unmarkNewlyCollected)
        part->SetIsNewlyCollected(false);
    // Comes after the clearing, since listeners such as the aviary's counter ask the catalogue
    // again at once.
    HasNewPartsPendingChangedEvent.Raise();

    // A preview that throws must not cost the tile the rest of its setup. The name and rarity are
    // already in place, and the play state below is still set.
    try {
        ShowPreview(*part);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Has to follow `ShowPreview`, which fills the renderer and the clip. It asks for the real
    // status: a discovered trail with `forceCollected` appears in full colour but gets no play
    // icon.
    _isPlayable = status == PoolStatus::Collected && (_trailUITrailRendererScript || _cupSoundAudioClip);
    _customButtonFeedback->SetEnabled(_isPlayable);
    _playButtonCanvasGroup->SetAlpha(_isPlayable ? 1 : 0);
}

void BirdiesMenuFeatureItemSlot::UpdateRarity(std::optional<rules::PartRarity> rarity, bool isLocked) {
    // Relies on `_shownStatus`, which `Setup` therefore sets before it calls this.
    _normalOutlineImage->SetEnabled(_shownStatus != PoolStatus::Undiscovered);
    _undiscoveredOutlineImage->SetEnabled(_shownStatus == PoolStatus::Undiscovered);
    if (rarity)
        _normalOutlineImage->SetColor(RarityColor(*rarity));
    BirdiesMenuSlotTemplate::UpdateRarity(rarity, isLocked);
}

void BirdiesMenuFeatureItemSlot::ShowName(const BirdPart& part) {
    LocalizedString name("Parts", part.PartId());
    if (!name.Exists())
        name = LocalizedString("Birdies", part.PartSetId);
    // The server's catalogue can be newer than our words.
    if (_shownStatus != PoolStatus::Undiscovered && name.Exists())
        return ItemNameText->SetLocalized(name);
    ItemNameText->SetText("???");
    ItemNameText->SetColor({0.8f, 0.8f, 0.8f, 1});
}

void BirdiesMenuFeatureItemSlot::ShowPreview(const BirdPart& part) {
    // A part of none of these classes leaves the tile without a preview.
    if (const auto* body = dynamic_cast<const BirdPartBody*>(&part))
        SetupCosmetics(body, nullptr, body->Palette());
    else if (const auto* wings = dynamic_cast<const BirdPartWings*>(&part))
        SetupCosmetics(nullptr, wings, wings->Palette());
    else if (const auto* palette = dynamic_cast<const BirdPartPalette*>(&part))
        SetupPalette(*palette);
    else if (const auto* trail = dynamic_cast<const BirdPartTrail*>(&part))
        SetupTrail(*trail);
    else if (const auto* cupSound = dynamic_cast<const BirdPartCupSound*>(&part))
        SetupCupSound(*cupSound);
}

std::optional<Color> BirdiesMenuFeatureItemSlot::SilhouetteColor() const {
    if (_shownStatus == PoolStatus::Collected)
        return std::nullopt;
    return Color(_shownStatus == PoolStatus::Discovered ? Theme::White : Theme::Ink);
}

void BirdiesMenuFeatureItemSlot::ApplySilhouette(SpriteRenderer& picture) const {
    // A collected part has no silhouette colour, and its picture keeps the look it came with.
    if (const std::optional<Color> color = SilhouetteColor()) {
        picture.SetShader("Render/Skeleton");
        picture.Look.SetFloat("_Silhouette", 1);
        picture.Look.SetColor("_Color", *color);
    }
}

void BirdiesMenuFeatureItemSlot::SetupCosmetics(const BirdPartBody* body, const BirdPartWings* wings,
                                                const BirdPartPalette* palette) {
    SceneObject& portrait = _skeletonSkin->Object();
    SkeletonRenderer& view = _skeletonSkin->View();
    portrait.SetActive(true);
    _skeletonSkin->SetBirdCosmetics(body, wings, palette);
    // The pose must be set before the mesh is measured below, as the bounds are those of the posed
    // figure.
    _skeletonSkin->PoseForUI(false);
    view.IsFrozen = true;
    view.IsSilhouette = SilhouetteColor().has_value();
    view.Tint = SilhouetteColor().value_or(Color());
    if (view.IsSilhouette)
        portrait.Require<SkimmoSkeletonUITexture>().StrokeWidth = 0;

    const float magnification = body ? 1 : WingsMagnification;
    // Centres the figure in the tile. The offset grows with the scale, so it is multiplied too:
    // wings whose middle lies at (10, 5) are moved by (-18, -9).
    const Vec2 middle = view.Figure().PosedMesh().Bounds().Center() * portrait.Require<RenderItem>().Zoom;
    portrait.SetLocalScale(Vec2::All(magnification));
    portrait.SetAnchoredPosition(-middle * magnification);
}

void BirdiesMenuFeatureItemSlot::SetupPalette(const BirdPartPalette& palette) {
    _paletteImages->SetActive(true);
    size_t index = 0;
    for (SceneObject* swatch : _paletteImages->Children()) {
        // The nth swatch takes the nth tint, and a default colour if the palette has none there. A
        // silhouette colour overrides them all.
        const Color tint = BirdTints::OfPalette(palette.TintsArray, index++).value_or(Color());
        swatch->Require<Graphic>().SetColor(SilhouetteColor().value_or(tint));
    }
}

void BirdiesMenuFeatureItemSlot::SetupTrail(const BirdPartTrail& trailPart) {
    // Without an asset no renderer is made, so the tile cannot be played.
    if (!trailPart.AssetReference().HasValue())
        return;
    SkimmoTrail& trail = trailPart.AssetReference().Instantiate(&Object());
    _trailUITrailRendererScript = &Instantiate<UITrailRenderer>(_trailPreviewTemplate, &Object());
    _trailUITrailRendererScript->SetTrail(trail, true);
    _trailOverrideTexture = trail.PreviewOverrideTexture;

    _trailParentTransform->SetActive(true);
    // A trail with a still picture shows that until it is tapped. One without shows its live
    // rendering from the start.
    ShowTrail(_trailOverrideTexture.empty());
    ApplySilhouette(*_trailRenderTextureImage);
    _trailBallImage->SetColor(SilhouetteColor().value_or(Color()));
}

void BirdiesMenuFeatureItemSlot::SetupCupSound(const BirdPartCupSound& cupSoundPart) {
    if (!cupSoundPart.AssetReference().HasValue())
        return Log::Error("Failed to load cup effect: {0}", cupSoundPart.ToString());
    // Created just to be read, and destroyed when this function returns. The image and the clip
    // have to be taken from it before then.
    const std::unique_ptr<SceneObject> dormant = cupSoundPart.AssetReference().Source.Create();
    const auto* cupSound = dormant->GetComponent<SkimmoCupSound>();
    if (!cupSound)
        return Log::Error("Failed to load addressable for effect: {0}", cupSoundPart.ToString());

    _cupSoundImage->Object().SetActive(true);
    _cupSoundImage->SetTexture(cupSound->UIPreviewImage);
    ApplySilhouette(*_cupSoundImage);
    if (_shownStatus != PoolStatus::Undiscovered)
        _cupSoundAudioClip = cupSound->TryGetClip();
}

void BirdiesMenuFeatureItemSlot::OnSubmit() {
    BirdiesMenuSlotTemplate::OnSubmit();
    // A second tap starts the preview over. The old routine must stop first, or it would bring the
    // play icon back in the middle of the new one.
    _previewRoutine.Stop();
    FadePlayIcon(0, 0.25f);
    // A discovered cup sound has a clip as well, so a tap sounds it although `_isPlayable` is
    // false.
    if (_cupSoundAudioClip)
        _previewRoutine = BeginPlayCupSound();
    else if (_isPlayable)
        _previewRoutine = AnimateTrailTemporarily(TrailSeconds);
}

Routine BirdiesMenuFeatureItemSlot::BeginPlayCupSound() {
    _audioSource->Stop();
    AudioExtensions::Play(_audioSource, *_cupSoundAudioClip);
    co_await DelayRealtime(_cupSoundAudioClip->Length());
    // The icon returns only to a tile that had one.
    FadePlayIcon(_isPlayable ? 1 : 0, 0.25f);
}

Routine BirdiesMenuFeatureItemSlot::AnimateTrailTemporarily(float duration) {
    const bool hasOverride = !_trailOverrideTexture.empty();
    if (hasOverride) {
        co_await CrossFadeTrail(true);
        // Both cross-fades count towards the total: of 3 seconds, 2.6 are left for the moving
        // trail.
        duration -= 2 * CrossFadeSeconds;
    }
    _trailUITrailRendererScript->Unfreeze();
    co_await DelayRealtime(duration);
    FadePlayIcon(1, 0.2f);
    _trailUITrailRendererScript->Freeze();
    if (hasOverride)
        co_await CrossFadeTrail(false);
}

Routine BirdiesMenuFeatureItemSlot::CrossFadeTrail(bool toLive) {
    SpriteRenderer* picture = _trailRenderTextureImage;
    const auto setAlpha = [picture](float alpha) { picture->Tint.A = alpha; };
    // A stopped preview can leave its fade running. The new one starts from the present alpha, so
    // the picture does not jump.
    Tweens::Kill(picture);
    co_await Tweens::Value(picture, picture->Tint.A, 0, CrossFadeSeconds, setAlpha);
    // The pictures are swapped at alpha 0, where the change cannot be seen.
    ShowTrail(toLive);
    co_await Tweens::Value(picture, 0.f, 1, CrossFadeSeconds, setAlpha);
}

void BirdiesMenuFeatureItemSlot::ShowTrail(bool isLive) {
    // Null takes the image away from the live trail, which leaves it to the still picture.
    _trailUITrailRendererScript->ShowOn(isLive ? _trailRenderTextureImage.Get() : nullptr);
    if (!isLive)
        _trailRenderTextureImage->SetTexture(_trailOverrideTexture);
}

void BirdiesMenuFeatureItemSlot::FadePlayIcon(float alpha, float seconds) {
    // The latest fade wins: an older one would go on pulling towards its own alpha.
    Tweens::Kill(_playButtonCanvasGroup);
    Tweens::Fade(_playButtonCanvasGroup, alpha, seconds);
}

} // namespace pw

#include "moc_BirdiesMenuFeatureItemSlot.cpp"
