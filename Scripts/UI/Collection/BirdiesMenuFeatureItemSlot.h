#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Scene/Template.h"
#include "Scripts/DataManagement/Birds/BirdPart.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h"
#include "Scripts/UI/Buttons/CustomButtonFeedback.h"
#include "Scripts/UI/Collection/BirdiesMenuSlotTemplate.h"

namespace pw {

class UITrailRenderer;

/// The tile of one part: a dark shape while it is undiscovered, a light one with a name once it is discovered, and in
/// its colours when it is collected. A tap plays a collected trail or cup sound.
class BirdiesMenuFeatureItemSlot : public BirdiesMenuSlotTemplate {
    Q_OBJECT
    Q_PROPERTY(pw::Graphic* normalOutlineImage MEMBER _normalOutlineImage REQUIRED)
    Q_PROPERTY(pw::Graphic* undiscoveredOutlineImage MEMBER _undiscoveredOutlineImage REQUIRED)
    Q_PROPERTY(pw::Image* partTypeImage MEMBER _partTypeImage REQUIRED)
    /// By part type.
    Q_PROPERTY(QStringList partTypeSprites MEMBER _partTypeSprites REQUIRED)
    Q_PROPERTY(pw::RectItem* newlyDiscoveredIndicator MEMBER _newlyDiscoveredIndicatorGameObject REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* playButtonCanvasGroup MEMBER _playButtonCanvasGroup REQUIRED)
    Q_PROPERTY(pw::CustomButtonFeedback* customButtonFeedback MEMBER _customButtonFeedback REQUIRED)
    Q_PROPERTY(pw::AudioSource* audioSource MEMBER _audioSource REQUIRED)
    /// The previews, of which all start inactive and one is shown.
    Q_PROPERTY(pw::SkimmoSkeletonSkin* skeletonSkin MEMBER _skeletonSkin REQUIRED)
    /// Each child is a swatch.
    Q_PROPERTY(pw::RectItem* paletteImages MEMBER _paletteImages REQUIRED)
    Q_PROPERTY(pw::SpriteRenderer* cupSoundImage MEMBER _cupSoundImage REQUIRED)
    Q_PROPERTY(pw::RectItem* trailParentTransform MEMBER _trailParentTransform REQUIRED)
    Q_PROPERTY(pw::SpriteRenderer* trailRenderTextureImage MEMBER _trailRenderTextureImage REQUIRED)
    Q_PROPERTY(pw::Graphic* trailBallImage MEMBER _trailBallImage REQUIRED)
    Q_PROPERTY(QString trailPreviewTemplate MEMBER _trailPreviewTemplate REQUIRED)

public:
    /// Raised by every `Setup`, which may have cleared a marker.
    static inline Event<> HasNewPartsPendingChangedEvent;

    /// Once, on an active tile. `unmarkNewlyCollected` has this be the last tile that shows the part as new.
    /// `forceCollected` changes only the look.
    void Setup(const BirdPart* part, bool showTypeIcon, bool unmarkNewlyCollected, bool forceCollected);

    void UpdateRarity(std::optional<rules::PartRarity> rarity, bool isLocked) override;
    void OnSubmit() override;

private:
    void ShowName(const BirdPart& part);
    void ShowPreview(const BirdPart& part);
    void SetupCosmetics(const BirdPartBody* body, const BirdPartWings* wings, const BirdPartPalette* palette);
    void SetupPalette(const BirdPartPalette& palette);
    void SetupTrail(const BirdPartTrail& trailPart);
    void SetupCupSound(const BirdPartCupSound& cupSoundPart);
    /// None for a part that shows its own colours.
    std::optional<Color> SilhouetteColor() const;
    void ApplySilhouette(SpriteRenderer& picture) const;

    Routine BeginPlayCupSound();
    Routine AnimateTrailTemporarily(float duration);
    Routine CrossFadeTrail(bool toLive);
    void ShowTrail(bool isLive);
    void FadePlayIcon(float alpha, float seconds);

    Ref<Graphic> _normalOutlineImage;
    Ref<Graphic> _undiscoveredOutlineImage;
    Ref<Image> _partTypeImage;
    QStringList _partTypeSprites;
    Ref<RectItem> _newlyDiscoveredIndicatorGameObject;
    Ref<CanvasGroup> _playButtonCanvasGroup;
    Ref<CustomButtonFeedback> _customButtonFeedback;
    Ref<AudioSource> _audioSource;
    Ref<SkimmoSkeletonSkin> _skeletonSkin;
    Ref<RectItem> _paletteImages;
    Ref<SpriteRenderer> _cupSoundImage;
    Ref<RectItem> _trailParentTransform;
    Ref<SpriteRenderer> _trailRenderTextureImage;
    Ref<Graphic> _trailBallImage;
    Template _trailPreviewTemplate;

    // The part itself is not kept: a new catalogue may replace it at any time.
    PoolStatus _shownStatus = PoolStatus::Undiscovered;
    bool _isPlayable = false;
    Ref<UITrailRenderer> _trailUITrailRendererScript;
    std::string _trailOverrideTexture;
    std::optional<AudioClip> _cupSoundAudioClip;
    Routine _previewRoutine;
};

} // namespace pw
