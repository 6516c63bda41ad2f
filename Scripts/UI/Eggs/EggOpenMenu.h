#pragma once

#include "Platform/Tween/Tween.h"
#include "Platform/Ui/Label.h"
#include "Scripts/DataManagement/Birds/Bird.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Eggs/EggQueue.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

class EggStage;
class ReRollEggButton;

/// The egg scene's root menu. It offers one egg after another, has the backend hatch it, and hands the bird over to
/// the details menu. Whenever that closes, this enters again and sets up the next egg.
///
/// The bodies are split by duty: `.Navigation` is the ways in and out, and `.Opening` all from the tap on.
class EggOpenMenu : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(pw::EggStage* stage MEMBER _stage REQUIRED)
    Q_PROPERTY(pw::CanvasGroup* mainCanvasGroup MEMBER _mainCanvasGroup REQUIRED)
    Q_PROPERTY(pw::RectItem* upperLeftCornerParentTransform MEMBER _upperLeftCornerParentTransform REQUIRED)
    Q_PROPERTY(pw::RectItem* lowerLeftCornerParentTransform MEMBER _lowerLeftCornerParentTransform REQUIRED)
    Q_PROPERTY(pw::Label* eggCountText MEMBER _eggCountText REQUIRED)
    Q_PROPERTY(pw::Label* eggsLeftTextLocalization MEMBER _eggsLeftTextLocalization REQUIRED)
    /// This corner and the tap area lie outside the menu, as they also serve while the details cover it.
    /// The corner has a `CanvasGroup`, and at rest its anchored position is zero.
    Q_PROPERTY(pw::RectItem* lowerRightCornerParentTransform MEMBER _lowerRightCornerParentTransform REQUIRED)
    Q_PROPERTY(pw::Canvas* lowerRightCanvas MEMBER _lowerRightCanvas REQUIRED)
    Q_PROPERTY(pw::CustomButton* screenTapArea MEMBER _screenTapArea REQUIRED)
    Q_PROPERTY(pw::CustomButton* nextButton MEMBER _nextButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* closeButton MEMBER _closeButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* equipButton MEMBER _equipButton REQUIRED)
    Q_PROPERTY(pw::ReRollEggButton* reRollEggButton MEMBER _reRollEggButton REQUIRED)
    /// On the empty nest.
    Q_PROPERTY(pw::CustomButton* emptyEggButton MEMBER _emptyEggButton REQUIRED)
    /// The main menu's stack to which the empty nest leads. Without one the nest is only a picture.
    Q_PROPERTY(QStringList shopMenus MEMBER _shopMenus)
    Q_PROPERTY(pw::CanvasGroup* messageContainer MEMBER _messageContainer REQUIRED)
    Q_PROPERTY(pw::Label* tapToOpenText MEMBER _tapToOpenText REQUIRED)
    Q_PROPERTY(pw::Label* noEmptySlotsText MEMBER _noEmptySlotsText REQUIRED)
    Q_PROPERTY(pw::Label* getOnlineText MEMBER _getOnlineText REQUIRED)
    Q_PROPERTY(pw::Label* unknownErrorText MEMBER _unknownErrorText REQUIRED)
    Q_PROPERTY(pw::Label* eggAddedToInventoryText MEMBER _eggAddedToInventoryText REQUIRED)
    Q_MOC_INCLUDE("Scripts/UI/Eggs/EggStage.h")
    Q_MOC_INCLUDE("Scripts/UI/Eggs/ReRollEggButton.h")

public:
    enum class EggOpeningSequenceState {
        NoEggs,
        SettingUpEgg,
        WaitingToOpenEgg,
        OpeningEgg,
        ShowingBirdie,
        ShowingDetails,
        NoSlotsAvailable,
        UnknownError,
    };

    static constexpr const char* SceneName = "SkimmoEggOpenScene";

    /// Set by the tutorial. While its egg lesson runs, the scene hides its own hints and its way out.
    static inline std::function<bool()> IsEggOpeningTutorialActive = [] { return false; };
    /// For the tutorial: the scene is gone, and with it the corner that was sorted above the tutorial's shade.
    static inline Event<> DestroyedEvent;

    /// Leaves for all the player's eggs or, when `levelingUp`, for the level's reward. False if the screen is changing
    /// already, or if a waiting level-up goes first.
    static bool TryNavigateToScene(bool levelingUp);
    /// Leaves for that one egg.
    static bool TryNavigateToScene(const std::string& eggItemId);
    /// Would otherwise be taken for a `bool`.
    static bool TryNavigateToScene(const char*) = delete;

    bool IsLandingMenu() const override { return true; }

    /// Opens a waiting egg, or moves on from its bird.
    void OnScreenTapped();
    /// With the details open: goes back to the egg, which then hatches once more by itself.
    Task<> ReRollEgg();

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnBackButtonPressed() override;
    void OnPreEnterTransition() override;
    Task<> EnterTransition() override;
    void OnPreExitTransition() override;
    Task<> ExitTransition() override;

private:
    using State = EggOpeningSequenceState;

    static void Navigate(EggQueue eggs, bool saveStack);
    static EggQueue TakeRequestedEggs();
    /// For a development build that opens the scene directly: an egg of each rarity, and no backend.
    static Task<> LoadSampleEggs();
    Bird HatchSample();

    Routine InitialSetup();
    Task<> RefreshInventory();
    Task<> OfferEgg();
    void AnimateEmptyEggShow();
    void UpdateEggCountUI(int eggs, bool withAnimation);
    int EggCount() const { return int(_eggs.GetAvailableEggs().size()); }
    /// Hides the other messages. None hides them all.
    void ShowLabelText(const Label* message);
    /// Slides the corner in with that button alone.
    Tween ShowCorner(const CustomButton* button, float delay);
    void HideCorner(float duration);

    Task<> OnEggTapped();
    Task<> PlayEggOpeningSequence();
    Task<Bird> RequestBird();
    void ShowFailure(const Label* message);
    bool CanRerollCurrentEgg() const;
    void OnNextButtonClicked();
    Task<> OnEquipButtonClicked();
    void OnCloseButtonClicked();
    Task<> OnEmptyEggTapped();

    Ref<EggStage> _stage;
    Ref<CanvasGroup> _mainCanvasGroup;
    Ref<RectItem> _upperLeftCornerParentTransform;
    Ref<RectItem> _lowerLeftCornerParentTransform;
    Ref<Label> _eggCountText;
    Ref<Label> _eggsLeftTextLocalization;
    Ref<RectItem> _lowerRightCornerParentTransform;
    Ref<Canvas> _lowerRightCanvas;
    Ref<CustomButton> _screenTapArea;
    Ref<CustomButton> _nextButton;
    Ref<CustomButton> _closeButton;
    Ref<CustomButton> _equipButton;
    Ref<ReRollEggButton> _reRollEggButton;
    Ref<CustomButton> _emptyEggButton;
    QStringList _shopMenus;
    Ref<CanvasGroup> _messageContainer;
    Ref<Label> _tapToOpenText;
    Ref<Label> _noEmptySlotsText;
    Ref<Label> _getOnlineText;
    Ref<Label> _unknownErrorText;
    Ref<Label> _eggAddedToInventoryText;

    bool _testMode = false;
    Task<> _initializationTask;
    EggQueue _eggs;
    State _eggOpenSequenceState = State::NoEggs;
    UserItem _currentEgg;
    rules::PartRarity _currentEggRarity = rules::PartRarity::Common;
    Bird _currentBird;
    /// From the granting of a re-roll until the next set-up takes it.
    bool _isRerollPending = false;
    /// From that set-up until the one after it.
    bool _isRerollingBird = false;
};

} // namespace pw
