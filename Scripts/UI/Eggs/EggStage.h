#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/Particles/ParticleSystem.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Scene/WorldObject.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Image.h"
#include "Scripts/DataManagement/Birds/Bird.h"
#include "Scripts/UI/Collection/BirdAvatarUI.h"
#include "Scripts/UI/Collection/BirdiesMenuSlot.h"
#include "Scripts/UI/Eggs/EggOpenSkeletonController.h"

namespace pw {

/// The show in the middle of the egg scene: sky, egg, bird, particles and sounds. `EggOpenMenu` gives the cues.
/// Its lists have one entry for each rarity, from common up.
class EggStage : public RectComponent {
    Q_OBJECT
    Q_PROPERTY(pw::EggOpenSkeletonController* eggOpenSkeleton MEMBER _eggOpenSkeleton REQUIRED)
    /// Each of these four has a `CanvasGroup`.
    Q_PROPERTY(pw::BirdAvatarUI* birdAvatar MEMBER _birdAvatar REQUIRED)
    Q_PROPERTY(pw::BirdiesMenuSlot* birdiesSlot MEMBER _birdiesSlot REQUIRED)
    Q_PROPERTY(pw::RectItem* birdiesSlotBackground MEMBER _birdiesSlotBackground REQUIRED)
    Q_PROPERTY(pw::RectItem* birdiesBirdBackground MEMBER _birdiesBirdBackground REQUIRED)
    Q_PROPERTY(pw::Image* spaceBackgroundImage MEMBER _spaceBackgroundImage REQUIRED)
    /// The plain sky that hides the rarity's between two eggs.
    Q_PROPERTY(pw::Image* spaceBackgroundTintImage MEMBER _spaceBackgroundTintImage REQUIRED)
    Q_PROPERTY(QStringList spaceBackgroundTintSprites MEMBER _spaceBackgroundTintSprites REQUIRED)
    Q_PROPERTY(pw::Graphic* flash MEMBER _flash REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* preOpenForegroundParticles MEMBER _preOpenForegroundParticles REQUIRED)
    /// Has the epic and legendary systems below it.
    Q_PROPERTY(pw::ParticleSystem* postOpenBackgroundParticles MEMBER _postOpenBackgroundParticles REQUIRED)
    /// Every system on these two takes part.
    Q_PROPERTY(pw::WorldObject* epicBirdParticles MEMBER _epicBirdParticles REQUIRED)
    Q_PROPERTY(pw::WorldObject* legendaryBirdParticles MEMBER _legendaryBirdParticles REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* raysCanvasGroup MEMBER _raysCanvasGroup REQUIRED)
    Q_PROPERTY(pw::AudioSource* eggSfxAudioSource MEMBER _eggSfxAudioSource REQUIRED)
    Q_PROPERTY(QString tapSfx MEMBER _tapSfx REQUIRED)
    /// As the egg appears, and as it opens, by the egg's rarity.
    Q_PROPERTY(QStringList revealSfx MEMBER _revealSfx REQUIRED)
    Q_PROPERTY(QStringList openSfx MEMBER _openSfx REQUIRED)
    /// As the shell bursts, by the bird's rarity.
    Q_PROPERTY(QStringList birdSfx MEMBER _birdSfx REQUIRED)

public:
    /// Neither egg nor bird.
    void Clear();
    /// Ends when the egg stands ready.
    Task<> PresentEgg(rules::PartRarity rarity);
    void TapEgg();
    /// Ends when the shell bursts and the bird begins to appear.
    Task<> Hatch(const Bird& bird);
    void StopCelebrating();
    Tween CoverSky();

protected:
    void OnCreated() override;

private:
    void SetupBirdieUI(const Bird& bird);
    void ShowBirdie(rules::PartRarity rarity);
    void ShowSky(rules::PartRarity rarity);
    void PlaySfx(const QStringList& clips, rules::PartRarity rarity);

    Ref<EggOpenSkeletonController> _eggOpenSkeleton;
    Ref<BirdAvatarUI> _birdAvatar;
    Ref<BirdiesMenuSlot> _birdiesSlot;
    Ref<RectItem> _birdiesSlotBackground;
    Ref<RectItem> _birdiesBirdBackground;
    Ref<Image> _spaceBackgroundImage;
    Ref<Image> _spaceBackgroundTintImage;
    QStringList _spaceBackgroundTintSprites;
    Ref<Graphic> _flash;
    Ref<ParticleSystem> _preOpenForegroundParticles;
    Ref<ParticleSystem> _postOpenBackgroundParticles;
    Ref<WorldObject> _epicBirdParticles;
    Ref<WorldObject> _legendaryBirdParticles;
    Ref<CanvasGroup> _raysCanvasGroup;
    Ref<AudioSource> _eggSfxAudioSource;
    AudioClip _tapSfx;
    QStringList _revealSfx;
    QStringList _openSfx;
    QStringList _birdSfx;

    rules::PartRarity _eggRarity = rules::PartRarity::Common;
    bool _isEggWaiting = false;
};

} // namespace pw
