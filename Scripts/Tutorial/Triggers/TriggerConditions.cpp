/*
 * Answers the questions that decide whether a tutorial may start by itself.
 * TutorialData::EvaluateTriggerConditions puts them through Evaluate and needs a yes from each.
 * Eggs, menus and scenes are looked up at the moment of asking, but a press of a hole button has
 * to be remembered, so that condition must be subscribed before the press comes.
 */
#include "Scripts/Tutorial/Triggers/TriggerConditions.h"

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/UI/Collection/BirdiesMenu.h"
#include "Scripts/UI/SinglePlayer/HoleSelectButton.h"

namespace pw {

PW_QML_TYPE(CompareEggsCount)
PW_QML_TYPE(HoleButtonSelectedTrigger)
PW_QML_TYPE(IsBirdiesMenuShown)
PW_QML_TYPE(IsMenuShown)
PW_QML_TYPE(IsSceneLoaded)

bool CompareEggsCount::Evaluate() {
    // Signed, so that a negative target compares as a number below zero.
    const auto count = std::ssize(UserItemInventory::Singleton().Eggs());
    switch (_operationType) {
    case OperationType::LesserThanOrEqualTo: return count <= _targetQuantity;
    case OperationType::GreaterThan: return count > _targetQuantity;
    case OperationType::LesserThan: return count < _targetQuantity;
    case OperationType::EqualTo: return count == _targetQuantity;
    // Leaves the switch for the comparison at the end.
    case OperationType::GreaterThanOrEqualTo: break;
    }
    return count >= _targetQuantity;
}

void HoleButtonSelectedTrigger::SubscribeEvents() {
    HoleSelectButton::HoleButtonPressed.Subscribe(this, &HoleButtonSelectedTrigger::OnHoleButtonPressed);
}

void HoleButtonSelectedTrigger::UnsubscribeEvents() {
    HoleSelectButton::HoleButtonPressed.Unsubscribe(this);
}

void HoleButtonSelectedTrigger::OnHoleButtonPressed(const Hole& holeData) {
    // Assigned at each press, so pressing another hole takes the yes back. A holeNumber of 3
    // matches index 2.
    _hasHoleBeenSelected = holeData.CourseID == _course && holeData.Index + 1 == _holeNumber;
}

bool IsBirdiesMenuShown::Evaluate() {
    // The scenes are searched only while no menu is held.
    if (!_birdiesMenu)
        _birdiesMenu = Scenes::Find<BirdiesMenu>();
    return _birdiesMenu && (MenuPanel::ActiveMenu() == _birdiesMenu || _birdiesMenu->GetCanvasGroup().Alpha() >= 1);
}

bool IsMenuShown::Evaluate() {
    const MenuPanel* active = MenuPanel::ActiveMenu();
    return active && active->MenuType() == _menu;
}

bool IsSceneLoaded::Evaluate() {
    return Scenes::Active().Name() == _sceneName;
}

} // namespace pw

#include "moc_TriggerConditions.cpp"
