/*
 * Gives a tutorial's parts their shared ways in: Execute logs the class name, unless an action
 * opts out, and then calls the derived Run, while TutorialData passes questions and subscriptions
 * on to its conditions.
 */
#include "Scripts/Tutorial/TutorialData.h"

#include "Platform/Core/Log.h"

namespace pw {

PW_QML_BASE(ITutorialTriggerCondition)
PW_QML_BASE(ITutorialAction)
PW_QML_BASE(ITutorialCompleteAction)
PW_QML_TYPE(TutorialData)

Task<> ITutorialAction::Execute(CancellationToken token) {
    if (LogsItsStart())
        Log::Info("{0} started.", TypeNameOf(*this));
    return Run(std::move(token));
}

Task<> ITutorialCompleteAction::Execute() {
    Log::Info("{0} started.", TypeNameOf(*this));
    return Run();
}

bool TutorialData::EvaluateTriggerConditions() const {
    // The test for emptiness is needed because all_of is true of an empty list. Evaluation stops
    // at the first no.
    return !_triggerConditions.empty() &&
           std::ranges::all_of(_triggerConditions, [](const auto& condition) { return condition->Evaluate(); });
}

void TutorialData::SubscribeEvents() const {
    for (ITutorialTriggerCondition* condition : _triggerConditions) {
        if (condition)
            condition->SubscribeEvents();
    }
}

void TutorialData::UnsubscribeEvents() const {
    for (ITutorialTriggerCondition* condition : _triggerConditions) {
        if (condition)
            condition->UnsubscribeEvents();
    }
}

} // namespace pw

#include "moc_TutorialData.cpp"
