#pragma once

#include "Platform/Scene/CanvasGroup.h"
#include "Scripts/Framework/Singletons/SingletonComponent.h"
#include "Scripts/Tutorial/Overlay/TutorialBackground.h"
#include "Scripts/Tutorial/Overlay/TutorialCharacter.h"
#include "Scripts/Tutorial/Overlay/TutorialControls.h"
#include "Scripts/Tutorial/TutorialData.h"
#include "Scripts/UI/Tutorials/TutorialProgress.h"

#include <QStringList>

namespace pw {

class TutorialTriggerConditionEvaluator;

/// Plays tutorials, one at a time, on an overlay above everything but the wipe. It starts those whose conditions hold:
/// by looking about once a second, and at once through the `TutorialTriggerConditionEvaluator` on its object.
class TutorialManager : public SingletonComponent<TutorialManager> {
    Q_OBJECT
    Q_PROPERTY(pw::CanvasGroup* canvasGroup MEMBER _canvasGroup REQUIRED)
    Q_PROPERTY(pw::RectItem* clickTrap MEMBER _clickTrap REQUIRED)
    Q_PROPERTY(pw::TutorialBackgroundOverlay* backgroundOverlay MEMBER _backgroundOverlay REQUIRED)
    Q_PROPERTY(pw::TutorialBackgroundHalftone* backgroundHalftone MEMBER _backgroundHalftone REQUIRED)
    Q_PROPERTY(pw::TutorialCharacter* character MEMBER _character REQUIRED)
    Q_PROPERTY(pw::TutorialSpeechBubble* speechBubble MEMBER _speechBubble REQUIRED)
    Q_PROPERTY(pw::TutorialPointer* pointer MEMBER _pointer REQUIRED)
    Q_PROPERTY(pw::TutorialPointer* secondaryPointer MEMBER _secondaryPointer REQUIRED)
    Q_PROPERTY(pw::TutorialSkipButton* skipButton MEMBER _skipButton REQUIRED)
    /// Asset keys. Of two whose conditions hold, the earlier plays first.
    Q_PROPERTY(QStringList tutorialDefinitions MEMBER _tutorialDefinitions)

public:
    /// The tutorial's id, and at the end whether it was skipped. A tutorial that fails raises only the first.
    static inline Event<const std::string&>& TutorialStartEvent = TutorialProgress::Started;
    static inline Event<const std::string&, bool>& TutorialCompleteEvent = TutorialProgress::Completed;

    static bool HasCompletedTutorial(const TutorialData& tutorialData);
    /// Dialogs sort below the overlay, which therefore stands aside, unseen and untouchable, while one is open.
    static bool IsDialogOpen();

    /// Must not be called while one is active, which this one is from the call on. A skipped tutorial counts as
    /// completed. If a step fails, so does the task: the overlay goes, nothing is recorded, and the tutorial does not
    /// start by itself again in this run.
    Task<> PlayTutorial(Ref<TutorialData> tutorialData, bool force);
    TutorialData* ActiveTutorial() const { return _activeTutorial; }
    bool IsPlaying(std::string_view id) const { return _activeTutorial && _activeTutorial->ID() == id; }

    RectItem& ClickTrap() const { return *_clickTrap; }
    TutorialBackgroundOverlay& BackgroundOverlay() const { return *_backgroundOverlay; }
    TutorialBackgroundHalftone& BackgroundHalftone() const { return *_backgroundHalftone; }
    TutorialCharacter& Character() const { return *_character; }
    TutorialSpeechBubble& SpeechBubble() const { return *_speechBubble; }
    TutorialSkipButton& SkipButton() const { return *_skipButton; }
    TutorialPointer& GetPointer(TutorialPointer::PointerType pointerType) const;

    /// Between these two, a bird that reaches the cup before its lesson is learnt goes back to the tee.
    void SubscribeGameplayRestartHoleWorkaround();
    void UnsubscribeGameplayRestartHoleWorkaround();

private:
    void OnCreated() override;
    void OnFrameUpdate() override;
    void OnDestroyed() override;

    void SetupTutorialInstances();
    void SetupTriggerConditionEvaluator();
    void EvaluateTriggerConditions();
    void SetActiveTutorial(TutorialData* tutorialData);
    Task<> PlaySteps(Ref<TutorialData> tutorialData);
    Task<> ExecuteTasks(std::vector<Ref<ITutorialAction>> steps);
    static Task<> CompleteTutorial(Ref<TutorialData> tutorialData);

    void Reset();
    void Show();
    Task<> Hide();
    void HideAtOnce();
    void UpdateVisibility();

    void OnSkipButtonPressed();
    Task<> OnBirdEnteredCup();

    Ref<CanvasGroup> _canvasGroup;
    Ref<RectItem> _clickTrap;
    Ref<TutorialBackgroundOverlay> _backgroundOverlay;
    Ref<TutorialBackgroundHalftone> _backgroundHalftone;
    Ref<TutorialCharacter> _character;
    Ref<TutorialSpeechBubble> _speechBubble;
    Ref<TutorialPointer> _pointer, _secondaryPointer;
    Ref<TutorialSkipButton> _skipButton;
    QStringList _tutorialDefinitions;

    /// Copies of the definitions that have not been played yet. Their conditions hear no events.
    std::vector<Ref<TutorialData>> _tutorials;
    Ref<TutorialTriggerConditionEvaluator> _tutorialTriggerConditionEvaluator;
    Ref<TutorialData> _activeTutorial;
    CancellationToken _cancellationTokenSource;
    bool _hasFinishedTutorialSteps = true;
    bool _isOverlayShown = false;
};

} // namespace pw
