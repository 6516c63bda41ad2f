#pragma once

#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/Particles/ParticleSystem.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Scene/Template.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Slider.h"
#include "Scripts/DataManagement/Account/XPLevel.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/SinglePlayer/UIAnimationState.h"

namespace pw {

/// Presents one rewarded level in a scene of its own. Class-wide it keeps the levels that wait for their turn.
///
/// The bodies are split by duty: `.Queue` holds the class-wide side.
class LevelUpMenu : public Component {
    Q_OBJECT
    Q_PROPERTY(QString partTileTemplate MEMBER _partTileTemplate REQUIRED)
    Q_PROPERTY(float fadeInDuration MEMBER _fadeInDuration)
    Q_PROPERTY(pw::LayoutElement* mainWindowLayoutElement MEMBER _mainWindowLayoutElement REQUIRED)
    Q_PROPERTY(pw::RectItem* windowBackgroundTransform MEMBER _windowBackgroundTransform REQUIRED)
    Q_PROPERTY(float windowBackgroundStartHeight MEMBER _windowBackgroundStartHeight REQUIRED)
    Q_PROPERTY(float windowBackgroundEndHeight MEMBER _windowBackgroundEndHeight REQUIRED)
    Q_PROPERTY(pw::RectItem* headerTransform MEMBER _headerTransform REQUIRED)
    Q_PROPERTY(pw::Label* levelText MEMBER _levelText REQUIRED)
    Q_PROPERTY(pw::Graphic* levelFlashImage MEMBER _levelFlashImage REQUIRED)
    /// Also holds the rays.
    Q_PROPERTY(pw::CanvasGroup* particlesCanvasGroup MEMBER _particlesCanvasGroup REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* sparkleParticles MEMBER _sparkleParticles REQUIRED)
    Q_PROPERTY(pw::ParticleSystem* levelBurstParticles MEMBER _levelBurstParticles REQUIRED)
    Q_PROPERTY(pw::Slider* slider MEMBER _slider REQUIRED)
    /// With a `CanvasGroup` and a `LayoutElement`.
    Q_PROPERTY(pw::RectItem* sliderParentTransform MEMBER _sliderParentTransform REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* rewardsParentCanvasGroup MEMBER _rewardsParentCanvasGroup REQUIRED)
    /// Each of these two is the label of a chip, which is its parent.
    Q_PROPERTY(pw::Label* buxText MEMBER _buxText REQUIRED)
    Q_PROPERTY(pw::Label* eggsText MEMBER _eggsText REQUIRED)
    Q_PROPERTY(pw::RectItem* traitsDiscoveredParentTransform MEMBER _traitsDiscoveredParentTransform REQUIRED)
    /// Its children are the tiles' slots, each with a `CanvasGroup`.
    Q_PROPERTY(pw::RectItem* rewardsContainerTransform MEMBER _rewardsContainerTransform REQUIRED)
    Q_PROPERTY(QString fillSfx MEMBER _fillSfx REQUIRED)
    Q_PROPERTY(QString finishSfx MEMBER _finishSfx REQUIRED)
    Q_PROPERTY(QString tileSfx MEMBER _tileSfx REQUIRED)
    /// At rest its anchored position is zero.
    Q_PROPERTY(pw::RectItem* cornerParentTransform MEMBER _cornerParentTransform REQUIRED)
    Q_PROPERTY(pw::CustomButton* nextRewardButton MEMBER _nextRewardButton REQUIRED)

public:
    struct LevelUpInfo {
        /// The row reached.
        XPLevel XpLevel;
        std::vector<std::string> DiscoveredParts;
    };

    static constexpr const char* SceneName = "SkimmoLevelUpScene";

    /// Starts queueing the levels that the account rewards.
    static void Initialize();
    /// Queues the levels that were paid but not shown before the game last closed. Needs the level table.
    static void QueueLevelUpsOfLastRun();
    static void AddLevelUpSequence(LevelUpInfo info);
    static bool HasPendingLevelUpSequences();
    static UIAnimationState AnimationState();
    /// Saves the menu stack and leaves for the scene. False if nothing is pending or the screen is changing already.
    static bool TryNavigateToScene();
    /// After the level's egg: on to the next pending level, or else back to the main menu.
    static void Proceed();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    static const LevelUpInfo& PeekSequence();
    /// From then on the level counts as shown, also in the next run.
    static LevelUpInfo TakeSequence();
    /// For a development build that opens the scene directly.
    static Task<> QueueSamples();

    Routine Present();
    void SetupSequence(const LevelUpInfo& info);
    void SetupPrizes(int level);
    void SetupTiles(const std::vector<std::string>& discoveredParts);

    void PlaySequence();
    void AppendFill(const Sequence& sequence);
    void AppendBurst(const Sequence& sequence, int level);
    void AppendRewards(const Sequence& sequence);
    void Flash(int level);
    void OpenUpWindow();
    void OnNextButtonClicked();

    Template _partTileTemplate;
    float _fadeInDuration = 0.5f;
    Ref<LayoutElement> _mainWindowLayoutElement;
    Ref<RectItem> _windowBackgroundTransform;
    float _windowBackgroundStartHeight = 0;
    float _windowBackgroundEndHeight = 0;
    Ref<RectItem> _headerTransform;
    Ref<Label> _levelText;
    Ref<Graphic> _levelFlashImage;
    Ref<CanvasGroup> _particlesCanvasGroup;
    Ref<ParticleSystem> _sparkleParticles;
    Ref<ParticleSystem> _levelBurstParticles;
    Ref<Slider> _slider;
    Ref<RectItem> _sliderParentTransform;
    Ref<CanvasGroup> _rewardsParentCanvasGroup;
    Ref<Label> _buxText;
    Ref<Label> _eggsText;
    Ref<RectItem> _traitsDiscoveredParentTransform;
    Ref<RectItem> _rewardsContainerTransform;
    AudioClip _fillSfx;
    AudioClip _finishSfx;
    AudioClip _tileSfx;
    Ref<RectItem> _cornerParentTransform;
    Ref<CustomButton> _nextRewardButton;

    Ref<AudioSource> _audioSource;
};

} // namespace pw
