/*
 * Slides a game type banner in and out as the server state changes, and fills a label with the
 * loaded level's name. For the banner, the server state decides where _root stands, while the
 * match details separately decide whether _root is active and what it says. Both are read once on
 * enabling and then followed through events.
 */
#include "Scripts/UI/Hud/GameTypeDisplay.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(GameTypeDisplay)
PW_QML_TYPE(CourseHoleLabelSetter)

namespace {

constexpr Vec2 OffScreen{1000, 0};
constexpr float SlideSeconds = 0.5f;

} // namespace

void GameTypeDisplay::OnEnabled() {
    Hide(false);
    GameTypeManager::ServerGameStateChangedEvent.Subscribe(this, &GameTypeDisplay::OnServerGameStateChanged);
    // The event reports only later changes, so the state that already holds is applied by hand.
    if (const auto rules = GameTypeManager::Singleton())
        OnServerGameStateChanged(rules->CurrentServerState());
    if (const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>()) {
        session->SkimmoMatchDetailsChangedEvent.Subscribe(this, &GameTypeDisplay::OnMatchDetailsChanged);
        OnMatchDetailsChanged(session->MatchDetails());
    }
}

void GameTypeDisplay::OnDisabled() {
    GameTypeManager::ServerGameStateChangedEvent.Unsubscribe(this);
    if (const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>())
        session->SkimmoMatchDetailsChangedEvent.Unsubscribe(this);
}

void GameTypeDisplay::Show() {
    Tweens::Kill(_root);
    Tweens::MoveAnchored(_root, {}, SlideSeconds);
}

void GameTypeDisplay::Hide(bool animate) {
    Tweens::Kill(_root);
    Tweens::MoveAnchored(_root, OffScreen, animate ? SlideSeconds : 0);
}

void GameTypeDisplay::OnServerGameStateChanged(ServerStateType serverState) {
    // The exchange runs only in the Lobby state, and sets the flag as it tests it. The first Lobby
    // finds false and slides the banner in; a Lobby after a Play finds true and leaves it hidden,
    // until GameOver clears the flag for the next match.
    if (serverState == ServerStateType::Lobby && !std::exchange(_hasBeenShown, true))
        Show();
    else if (serverState == ServerStateType::Play)
        Hide(true);
    else if (serverState == ServerStateType::GameOver)
        _hasBeenShown = false;
}

void GameTypeDisplay::OnMatchDetailsChanged(const SkimmoMatchDetails& details) {
    const bool isRace = details.GameType == SkimmoGameType::Race;
    // Show and Hide need not check the mode, because they move a root that is inactive outside
    // friendly matches. This component must sit outside _root to keep receiving events meanwhile.
    _root->SetActive(details.GameMode == SkimmoGameModeType::FriendlyMatch);
    _label->SetLocalized(isRace ? _raceModeLocalizedString : _flapsModeLocalizedString);
    _image->SetSprite(isRace ? _raceModeSprite : _flapsModeSprite);
}

void CourseHoleLabelSetter::OnCreated() {
    _levelLabel = &Require<Label>();
    // Disables only the label component, so its text is still updated while it does not draw.
    _levelLabel->SetEnabled(false);
}

void CourseHoleLabelSetter::OnEnabled() {
    const auto game = SkimmoNetworkGameManager::Singleton();
    if (!game || SkimmoNetworkGameManager::MatchDetails().GameMode == SkimmoGameModeType::SinglePlayer) {
        // Returns before subscribing, so in single player, or without a game manager, the whole
        // object just goes inactive.
        Object().SetActive(false);
        return;
    }
    _levelLabel->SetText("");
    game->LevelLoadedEvent.Subscribe(this, [this](SceneObject& level) { _levelLabel->SetText(level.Name()); });
}

void CourseHoleLabelSetter::OnDisabled() {
    if (const auto game = SkimmoNetworkGameManager::Singleton())
        game->LevelLoadedEvent.Unsubscribe(this);
}

} // namespace pw

#include "moc_GameTypeDisplay.cpp"
