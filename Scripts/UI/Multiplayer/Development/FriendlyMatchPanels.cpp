/*
 * Shows the session's match details as toggles and lets the host ask for others. A press on the
 * host raises a static event, and the toggle is then set again from the details, so the details
 * alone decide what appears selected. Each toggle applies the current details once when it is set
 * up and follows the session's change event from then on. The settings overlay is separate: it
 * stays in place and is opened and closed through its canvas group.
 */
#include "Scripts/UI/Multiplayer/Development/FriendlyMatchPanels.h"

#include "Platform/Net/NetworkManager.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/UiTweens.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Buttons/SkimmoButton.h"
#include "Scripts/UI/Menus/BackButtonListener.h"

namespace pw {

PW_QML_TYPE(FriendlyMatchCourseSelectPanel)
PW_QML_TYPE(FriendlyMatchCourseSelectButton)
PW_QML_TYPE(FriendlyMatchGameTypeSelectButton)
PW_QML_TYPE(FriendlyMatchFooterPanel)
PW_QML_TYPE(FriendlyMatchSettingsPanel)
PW_QML_TYPE(MatchPlayPanel)

namespace {

// The host's own client has the server's id, so this is false on a client that joined.
bool IsLocalHost() {
    return NetworkManager::Singleton()->LocalClientId() == ServerClientId;
}

SkimmoClientSessionManager& Session() {
    return *SkimmoClientSessionManager::Singleton();
}

// Both flags change together, since a group that is merely not interactable can still catch taps
// meant for what lies beneath it.
void SetTakesInput(CanvasGroup& group, bool takesInput) {
    group.SetInteractable(takesInput);
    group.SetBlocksRaycasts(takesInput);
}

} // namespace

void FriendlyMatchCourseSelectPanel::OnCreated() {
    TarvoUIPanel::OnCreated();
    // The button without a location is added first, ahead of the courses.
    AddButton(std::nullopt);
    for (const Course* course : LevelDatabase::AllCourses())
        AddButton(course->AssetKey);
}

void FriendlyMatchCourseSelectPanel::AddButton(const std::optional<std::string>& location) {
    Instantiate<FriendlyMatchCourseSelectButton>(_courseButtonTemplate, _courseButtonScroller)
        .SetupFriendlyMatchCourseButton(location);
}

void FriendlyMatchCourseSelectButton::SetupFriendlyMatchCourseButton(const std::optional<std::string>& location) {
    const Course* course = location ? LevelDatabase::TryGetCourseByAssetKey(*location) : nullptr;
    // A null course means either the random button or an unknown key, and only the latter ends
    // here. Leaving before the subscriptions keeps a rejected button from hearing events.
    if (location && !course)
        return Object().Destroy();
    _courseLocation = location;
    _courseNameText->SetText(course ? course->CourseID : "Random Course");
    _courseToggle->ValueChanged.Subscribe(this, &FriendlyMatchCourseSelectButton::OnCourseSelectPressed);
    Session().SkimmoMatchDetailsChangedEvent.Subscribe(this,
                                                       &FriendlyMatchCourseSelectButton::OnSkimmoMatchDetailsChanged);
    OnSkimmoMatchDetailsChanged(Session().MatchDetails());
}

void FriendlyMatchCourseSelectButton::OnSkimmoMatchDetailsChanged(const SkimmoMatchDetails& matchDetails) {
    // The random button holds no location, so it is on only if the lookup finds none either.
    // Setting the toggle with notification would call the press handler, which comes back here and
    // on the host would raise the selection event without a press.
    _courseToggle->SetIsOnWithoutNotify(_courseLocation == LevelDatabase::TryGetCourseLocation(matchDetails.CourseID));
}

// The press has already flipped the toggle by now. If a joined client presses course B while the
// match has course A, no event is raised, B is compared with A, and B's toggle goes off again.
void FriendlyMatchCourseSelectButton::OnCourseSelectPressed() {
    if (IsLocalHost()) {
        Log::Info("Setting course: {0}", _courseLocation.value_or(""));
        CourseSelectedEvent.Raise(_courseLocation);
    }
    // The toggle shows the match, and not the press.
    OnSkimmoMatchDetailsChanged(Session().MatchDetails());
}

void FriendlyMatchGameTypeSelectButton::OnCreated() {
    _gameTypeToggle->ValueChanged.Subscribe(this, &FriendlyMatchGameTypeSelectButton::OnGameTypePressed);
    Session().SkimmoMatchDetailsChangedEvent.Subscribe(this,
                                                       &FriendlyMatchGameTypeSelectButton::OnSkimmoMatchDetailsChanged);
    OnSkimmoMatchDetailsChanged(Session().MatchDetails());
}

void FriendlyMatchGameTypeSelectButton::OnSkimmoMatchDetailsChanged(const SkimmoMatchDetails& matchDetails) {
    _gameTypeToggle->SetIsOnWithoutNotify(static_cast<SkimmoGameType>(_gameType) == matchDetails.GameType);
}

void FriendlyMatchGameTypeSelectButton::OnGameTypePressed() {
    if (IsLocalHost())
        GameTypeSelectedEvent.Raise(static_cast<SkimmoGameType>(_gameType));
    OnSkimmoMatchDetailsChanged(Session().MatchDetails());
}

void FriendlyMatchFooterPanel::OnCreated() {
    TarvoUIPanel::OnCreated();
    // Decided once, so the local client id must be settled before this panel is created.
    _startRoundButton->Require<SkimmoButton>().SetClickable(IsLocalHost());
}

void FriendlyMatchSettingsPanel::OnCreated() {
    TarvoUIPanel::OnCreated();
    _settingsButton->OnClick.Subscribe(this, &FriendlyMatchSettingsPanel::OnSettingsButtonClicked);
    _closeButton->OnClick.Subscribe(this, [this] { HidePanel(); });
    // Starts closed through the helper and not through HidePanel, which would also ask for the
    // touch controls to be shown.
    SetOpen(false);
}

void FriendlyMatchSettingsPanel::ShowPanel(Callback onShowEvent) {
    MatchScreen::HideTouchControlsEvent.Raise(false);
    SetOpen(true);
    TarvoUIPanel::ShowPanel(std::move(onShowEvent));
}

void FriendlyMatchSettingsPanel::HidePanel(Callback onHideEvent) {
    MatchScreen::ShowTouchControlsEvent.Raise(false);
    SetOpen(false);
    TarvoUIPanel::HidePanel(std::move(onHideEvent));
}

void FriendlyMatchSettingsPanel::SetOpen(bool isOpen) {
    _canvasGroup->SetAlpha(isOpen ? 1 : 0);
    SetTakesInput(*_canvasGroup, isOpen);
    // Only the backdrop fades; the group's alpha jumps. Closing 0.1 seconds after opening would
    // leave the fade to 1 with 0.2 seconds to run against the new fade to 0, so the old one is
    // killed first.
    Tweens::Kill(_blackoutBackgroundImage);
    Tweens::Fade(_blackoutBackgroundImage.Get(), isOpen ? 1 : 0, 0.3f);
    // Dropping the old subscription first means that opening twice still leaves one handler, and
    // that a closed overlay does not react to the back key.
    BackButtonListener::PressedEvent.Unsubscribe(this);
    if (isOpen)
        BackButtonListener::PressedEvent.Subscribe(this, [this] { HidePanel(); });
}

void MatchPlayPanel::OnFindMatchPressed() {
    Log::Info("{0} Find Match Pressed!", Tag());
    Session().JoinMatchedPlayAsync(RaceConfig);
}

} // namespace pw

#include "moc_FriendlyMatchPanels.cpp"
