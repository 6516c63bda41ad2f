#include "Scripts/Tutorial/Triggers/TutorialTriggerConditionEvaluator.h"

#include "Platform/Scene/Scenes.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/SinglePlayer/HoleSelectButton.h"

namespace pw {

PW_QML_TYPE(TutorialTriggerConditionEvaluator)

void TutorialTriggerConditionEvaluator::Initialize(TutorialManager& tutorialManager,
                                                   std::vector<Ref<TutorialData>> tutorialDefinitions) {
    _tutorialManager = &tutorialManager;
    _pendingTutorials = std::move(tutorialDefinitions);
    CleanupPendingButCompletedTutorials();
    for (const Ref<TutorialData>& tutorial : _pendingTutorials)
        tutorial->SubscribeEvents();
    // Last, so that the conditions have heard of a press by the time that they are asked.
    SubscribeEvents();
}

void TutorialTriggerConditionEvaluator::SubscribeEvents() {
    constexpr auto evaluate = &TutorialTriggerConditionEvaluator::EvaluateTutorials;
    MenuPanel::ActiveMenuChanged.Subscribe(this, evaluate);
    HoleSelectButton::HoleButtonPressed.Subscribe(this, evaluate);
    // The egg scene asks whether its tutorial is running before its menu has entered.
    Scenes::ActiveSceneChanged.Subscribe(this, evaluate);
}

void TutorialTriggerConditionEvaluator::CompleteTutorial(const TutorialData& tutorialData) {
    DropPending([&](const TutorialData& pending) { return pending.ID() == tutorialData.ID(); });
}

void TutorialTriggerConditionEvaluator::CleanupPendingButCompletedTutorials() {
    DropPending(TutorialManager::HasCompletedTutorial);
}

void TutorialTriggerConditionEvaluator::DropPending(const std::function<bool(const TutorialData&)>& isDropped) {
    std::erase_if(_pendingTutorials, [&](const Ref<TutorialData>& tutorial) {
        if (!isDropped(*tutorial))
            return false;
        tutorial->UnsubscribeEvents();
        return true;
    });
}

void TutorialTriggerConditionEvaluator::EvaluateTutorials() {
    if (_tutorialManager->ActiveTutorial())
        return;
    CleanupPendingButCompletedTutorials();
    // A faulty condition must not break the menu or the scene that raised the event.
    try {
        const auto due = std::ranges::find_if(
            _pendingTutorials, [](const Ref<TutorialData>& tutorial) { return tutorial->EvaluateTriggerConditions(); });
        if (due != _pendingTutorials.end())
            _tutorialManager->PlayTutorial(*due, false);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace pw

#include "moc_TutorialTriggerConditionEvaluator.cpp"
