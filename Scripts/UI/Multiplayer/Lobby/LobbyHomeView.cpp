/*
 * Keeps the lobby's home tab in step with the birds in the game and the details of the match. A
 * change in the list of birds, or the view being enabled, redraws everything: the rows are matched
 * to the birds first, then placeholders fill the free places, and then the course preview is
 * drawn. The order matters, because the number of free places follows from the number of rows. A
 * change in the match details repeats only the later steps.
 */
#include "Scripts/UI/Multiplayer/Lobby/LobbyHomeView.h"

#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Scripts/UI/Multiplayer/Lobby/PlayerLobbyEntry.h"

namespace pw {

PW_QML_TYPE(LobbyHomeView)

void LobbyHomeView::OnStarted() {
    LobbyDetailsBaseView::OnStarted();
    FriendlyMatchManager::Singleton()->MatchDetailsUpdatedEvent.Subscribe(this, &LobbyHomeView::OnMatchDetailsChanged);
    // The base class may just have hidden this view, and then this returns without drawing.
    UpdateUI();
}

void LobbyHomeView::OnEnabled() {
    SkimmoNetworkGameManager::Singleton()->TrackedSkimmoBirds.OnListChanged.Subscribe(this, [this] { UpdateUI(); });
    UpdateUI();
}

void LobbyHomeView::OnDisabled() {
    // The manager may be gone already, and then there is no list to unsubscribe from.
    if (const auto game = SkimmoNetworkGameManager::Singleton())
        game->TrackedSkimmoBirds.OnListChanged.Unsubscribe(this);
}

void LobbyHomeView::UpdateUI() {
    // A hidden view catches up when it is enabled.
    if (!Object().IsActiveInHierarchy())
        return;
    CheckForBirdsChanged();
    for (const Ref<PlayerLobbyEntry>& entry : _birdLobbyEntries | std::views::values)
        entry->UpdateUI();
    OnMatchDetailsChanged(FriendlyMatchManager::CurrentMatchDetails());
}

// Starts from a copy of the rows and strikes off each bird that is still here; what remains has
// left. With rows for 3 and 5 and birds 5 and 7, 5 is struck off, 7 gets a row and the row of 3 is
// removed. The copy also lets the real map change during the loops.
void LobbyHomeView::CheckForBirdsChanged() {
    auto departed = _birdLobbyEntries;
    for (SkimmoNetworkBird* bird : SkimmoNetworkGameManager::Singleton()->Birds()) {
        if (departed.erase(bird->NetworkObjectId()) == 0)
            CreateLobbyEntry(*bird);
    }
    for (const ObjectId birdId : departed | std::views::keys)
        RemoveLobbyEntry(birdId);
    SortPlayerEntries();
}

void LobbyHomeView::CreateLobbyEntry(SkimmoNetworkBird& bird) {
    auto& entry = Instantiate<PlayerLobbyEntry>(_playerLobbyEntryTemplate, &_playerEntryScrollRect->Content());
    entry.SetupPlayerLobbyEntry(bird);
    _birdLobbyEntries[bird.NetworkObjectId()] = &entry;
    Log::Info("Created player entry for bird:{0}", bird.NetworkObjectId());
}

void LobbyHomeView::RemoveLobbyEntry(ObjectId birdId) {
    // The id must have a row, since an empty node has no mapped value. The caller takes its ids
    // from a copy of this map.
    _birdLobbyEntries.extract(birdId).mapped()->Object().DestroyImmediate();
}

// The map is ordered by id, so the rows stand in that order from index 0, ahead of the
// placeholders in the same container.
void LobbyHomeView::SortPlayerEntries() {
    int place = 0;
    for (const Ref<PlayerLobbyEntry>& entry : _birdLobbyEntries | std::views::values)
        entry->Object().SetSiblingIndex(place++);
}

void LobbyHomeView::OnMatchDetailsChanged(const SkimmoMatchDetails& matchDetails) {
    // A guest takes the number from the host, who is not trusted with any amount of rows.
    const int places = std::clamp<int>(matchDetails.MaxPlayers, 0, SkimmoNetworkGameManager::PlayerColourCount);
    // Four places and three rows leave one free; four places and five rows give 0 and not -1.
    ShowFreePlaces(std::max(0, places - static_cast<int>(_birdLobbyEntries.size())));
    _playerCountText->SetText(std::to_string(matchDetails.MaxPlayers));
    _gameTypeLocalization->SetArguments(static_cast<int>(matchDetails.GameType));

    // The random course is drawn first as the fallback, which stays if no course is named or the
    // named one is not found.
    _coursePreviewNameLocalization->SetLocalized(_randomLocalization);
    _coursePreviewIconImage->SetSprite(_randomCourseSprite);
    // Until the host's details arrive, a guest's specify a course without naming one.
    if (matchDetails.CourseSelectionType == SkimmoMatchDetails::SelectionType::Specified &&
        matchDetails.CourseID != SkimmoMatchDetails::RandomCourseID)
        LoadCourseData(matchDetails.CourseID);
}

void LobbyHomeView::ShowFreePlaces(int count) {
    // Only the difference is added or removed, so the other placeholders are left alone.
    while (std::ssize(_waitingForPlayerEntries) > count) {
        _waitingForPlayerEntries.back()->DestroyImmediate();
        _waitingForPlayerEntries.pop_back();
    }
    while (std::ssize(_waitingForPlayerEntries) < count) {
        _waitingForPlayerEntries.emplace_back(
            &Instantiate(_waitingForPlayerEntryTemplate, &_playerEntryScrollRect->Content()));
    }
}

void LobbyHomeView::LoadCourseData(const std::string& key) {
    const Course* course = LevelDatabase::TryGetCourse(key, true);
    if (!course)
        return Log::Error("Failed to load course data from key '{0}': there is no such course.", key);
    _coursePreviewIconImage->SetSprite(course->Icon);
    _coursePreviewNameLocalization->SetLocalized(course->LocalizedName);
}

} // namespace pw

#include "moc_LobbyHomeView.cpp"
