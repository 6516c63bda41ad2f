/*
 * Declares the lobby's home tab, which holds a row for each bird, a placeholder for each free
 * place and a preview of the match. Rows and placeholders share one scroll area, and the view
 * keeps references to both so that it can remove them again.
 */
#pragma once

#include "Platform/Net/NetworkIds.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/ScrollView.h"
#include "Scripts/UI/Multiplayer/Lobby/LobbyDetailsBaseView.h"

namespace pw {

class PlayerLobbyEntry;
class SkimmoNetworkBird;
struct SkimmoMatchDetails;

/// Who is in the lobby, how many more may come, and what they are going to play.
class LobbyHomeView : public LobbyDetailsBaseView {
    Q_OBJECT
    Q_PROPERTY(pw::ScrollView* playerEntryScrollRect MEMBER _playerEntryScrollRect REQUIRED)
    Q_PROPERTY(QString playerLobbyEntryTemplate MEMBER _playerLobbyEntryTemplate REQUIRED)
    Q_PROPERTY(QString waitingForPlayerEntryTemplate MEMBER _waitingForPlayerEntryTemplate REQUIRED)
    Q_PROPERTY(pw::Image* coursePreviewIconImage MEMBER _coursePreviewIconImage REQUIRED)
    Q_PROPERTY(pw::Label* coursePreviewNameLocalization MEMBER _coursePreviewNameLocalization REQUIRED)
    Q_PROPERTY(QString randomLocalization MEMBER _randomLocalization REQUIRED)
    Q_PROPERTY(QString randomCourseSprite MEMBER _randomCourseSprite REQUIRED)
    /// Its one argument is the game type's number.
    Q_PROPERTY(pw::Label* gameTypeLocalization MEMBER _gameTypeLocalization REQUIRED)
    /// Shows the most players that the lobby takes.
    Q_PROPERTY(pw::Label* playerCountText MEMBER _playerCountText REQUIRED)

public:
    // Does nothing while the view is hidden; OnEnabled calls it again.
    void UpdateUI() override;

protected:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Has to run before the free places are counted from the rows.
    void CheckForBirdsChanged();
    void CreateLobbyEntry(SkimmoNetworkBird& bird);
    void RemoveLobbyEntry(ObjectId birdId);
    void SortPlayerEntries();
    // Also runs on every full redraw, so it has to cope with details that have not changed.
    void OnMatchDetailsChanged(const SkimmoMatchDetails& matchDetails);
    // The count must not be negative, or the loop would go on removing from an empty list.
    void ShowFreePlaces(int count);
    // An unknown key is logged and leaves the preview as it is.
    void LoadCourseData(const std::string& key);

    Ref<ScrollView> _playerEntryScrollRect;
    Template _playerLobbyEntryTemplate, _waitingForPlayerEntryTemplate;
    Ref<Image> _coursePreviewIconImage;
    Ref<Label> _coursePreviewNameLocalization, _gameTypeLocalization, _playerCountText;
    LocalizedString _randomLocalization;
    String _randomCourseSprite;

    // Keyed by the bird's network object id, which also sets the order of the rows.
    std::map<ObjectId, Ref<PlayerLobbyEntry>> _birdLobbyEntries;
    std::vector<Ref<SceneObject>> _waitingForPlayerEntries;
};

} // namespace pw
