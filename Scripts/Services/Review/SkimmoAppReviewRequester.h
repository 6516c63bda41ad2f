#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// Asks for a review after a rewarding moment: a friendly-match round, a single-player round of a player with many
/// stars, or a big rise of the star total. The request waits until the player is back from the game in the main menu.
/// It lives for the whole run.
class SkimmoAppReviewRequester : public Component {
    Q_OBJECT
    /// Forces the review flow past its gate. Shown in the main menu if the game was started with `--debug-rate`.
    Q_PROPERTY(pw::CustomButton* debugRateButton MEMBER _debugRateButton REQUIRED)

public:
    /// The rise of the star total that asks for a review.
    static constexpr int StarsEarnedBeforePrompt = 7;
    /// A single-player round asks for a review once the star total is above this.
    static constexpr int TotalStarsBeforeSinglePlayerPrompts = 150;

    /// Sends a pending request at once.
    void OnGoingToMenuFromGame();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnDebugRateButtonClicked();
    void OnActiveSceneChanged();
    void OnRoundOver();
    void OnPlayerStarsChanged(int totalStars);
    void SendPendingRequest();
    void ShowDebugRateButtonInMainMenu();

    Ref<CustomButton> _debugRateButton;
    /// The star total of reference; -1 until the first is reported.
    int _currentStarCount = -1;
    std::string _oldScene;
    bool _shouldRequestReviewOnMainMenu = false;
};

} // namespace pw
