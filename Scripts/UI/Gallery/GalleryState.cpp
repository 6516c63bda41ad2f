/*
 * Loads the page's scene on entering the state and wires its button to the next state.
 */
#include "Scripts/UI/Gallery/GalleryState.h"

#include "Platform/Scene/Scenes.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

PW_QML_TYPE(GalleryState)

void GalleryState::OnEnterState() {
    FSM_State::OnEnterState();
    ShowPage();
}

Task<> GalleryState::ShowPage() {
    // The button lives in the new scene, so the search has to wait until that scene is the active
    // one.
    co_await TransitionManager::Instance()->FullTransitionToSceneAsync(_sceneName);
    const Ref<SceneObject> nextPage = Scenes::Active().FindDescendant("NextPage");
    nextPage->Require<CustomButton>().OnClick.Subscribe(this, [this] { Machine().ChangeState(_nextState); });
}

} // namespace pw

#include "moc_GalleryState.cpp"
