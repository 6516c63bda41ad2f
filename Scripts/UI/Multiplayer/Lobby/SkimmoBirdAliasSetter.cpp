/*
 * Opens a rename panel over the lobby, sends the typed alias to the local bird and closes again.
 * Starting the panel pushes it onto the menu stack; the pre-enter step looks up the bird, and the
 * field and the submit button both end in the same handler. Each way of closing goes through a
 * pop, after which the exit hook destroys the object.
 */
#include "Scripts/UI/Multiplayer/Lobby/SkimmoBirdAliasSetter.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(SkimmoBirdAliasSetter)

namespace {

constexpr float PopSeconds = 0.3f;
constexpr float SmallScale = 0.5f;

} // namespace

void SkimmoBirdAliasSetter::OnStarted() {
    MenuPanel::OnStarted();
    _inputField->Submitted.Subscribe(this, &SkimmoBirdAliasSetter::OnInputFieldSubmit);
    _submitButton->OnClick.Subscribe(this, &SkimmoBirdAliasSetter::OnSubmitButtonPressed);
    _cancelButton->OnClick.Subscribe(this, [this] { Pop(); });
    Push(true, true);
    // A push that was not accepted leads to no exit transition, so the clean-up has to happen
    // here.
    if (!IsInStack())
        Object().Destroy();
}

void SkimmoBirdAliasSetter::OnPreEnterTransition() {
    MenuPanel::OnPreEnterTransition();
    if (const auto game = SkimmoNetworkGameManager::Singleton())
        _localNetworkBird = game->GetLocalNetworkBird();
    if (_localNetworkBird)
        _placeholder->SetText(_localNetworkBird->DisplayName());
    // Drops text from an earlier entry, so that the placeholder with the present name can show.
    _inputField->SetText({});
}

Task<> SkimmoBirdAliasSetter::EnterTransition() {
    const Task<> pop = Tweens::Scale(_window, 1, PopSeconds).From(SmallScale).SetEase(Ease::OutBack).AsTask();
    const Task<> fade = Tweens::Fade(&GetCanvasGroup(), 1, PopSeconds).From(0).AsTask();
    return WhenAll(pop, fade, OverlayBackground::Instance()->ShowBackground(GetCanvas()));
}

void SkimmoBirdAliasSetter::OnPostEnterTransition() {
    MenuPanel::OnPostEnterTransition();
    _inputField->Select();
}

Task<> SkimmoBirdAliasSetter::ExitTransition() {
    // The fade ends after 0.2 s and the shrinking after 0.3 s, so the panel is already invisible
    // when the task completes.
    return WhenAll(Tweens::Scale(_window, SmallScale, PopSeconds).SetEase(Ease::InBack).AsTask(),
                   Tweens::Fade(&GetCanvasGroup(), 0, 0.2f).AsTask());
}

void SkimmoBirdAliasSetter::OnPostExitTransition() {
    MenuPanel::OnPostExitTransition();
    // A panel that is merely covered by another menu is still in the stack and must survive its
    // exit.
    if (!IsInStack())
        Object().Destroy();
}

void SkimmoBirdAliasSetter::OnInputFieldSubmit(const std::string& alias) {
    // A submission that arrives while the panel is not active neither renames nor pops.
    if (!IsActive())
        return;
    // An empty alias or a missing bird keeps the present name, yet the panel still closes.
    if (!alias.empty() && _localNetworkBird)
        _localNetworkBird->ChangeLobbyDisplayName(alias);
    Pop();
}

} // namespace pw

#include "moc_SkimmoBirdAliasSetter.cpp"
