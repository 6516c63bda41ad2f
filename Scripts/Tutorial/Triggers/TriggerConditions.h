#pragma once

#include "Scripts/Tutorial/TutorialData.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

struct Hole;

/// Compares the number of eggs that the player owns with a target.
class CompareEggsCount : public ITutorialTriggerCondition {
    Q_OBJECT
    Q_PROPERTY(OperationType operationType MEMBER _operationType)
    Q_PROPERTY(int targetQuantity MEMBER _targetQuantity)

public:
    enum class OperationType { GreaterThanOrEqualTo, LesserThanOrEqualTo, GreaterThan, LesserThan, EqualTo };
    Q_ENUM(OperationType)

    bool Evaluate() override;

private:
    OperationType _operationType = OperationType::GreaterThanOrEqualTo;
    int _targetQuantity = 1;
};

/// The hole button that was pressed last is this one.
class HoleButtonSelectedTrigger : public ITutorialTriggerCondition {
    Q_OBJECT
    /// A course's id.
    Q_PROPERTY(QString course MEMBER _course REQUIRED)
    /// From 1.
    Q_PROPERTY(int holeNumber MEMBER _holeNumber)

public:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    bool Evaluate() override { return _hasHoleBeenSelected; }

private:
    void OnHoleButtonPressed(const Hole& holeData);

    String _course;
    int _holeNumber = 1;
    bool _hasHoleBeenSelected = false;
};

/// The aviary is the active menu, or fully in view below another.
class IsBirdiesMenuShown : public ITutorialTriggerCondition {
    Q_OBJECT

public:
    bool Evaluate() override;

private:
    Ref<MenuPanel> _birdiesMenu;
};

/// The active menu is of exactly that class.
class IsMenuShown : public ITutorialTriggerCondition {
    Q_OBJECT
    Q_PROPERTY(QString menu MEMBER _menu REQUIRED)

public:
    bool Evaluate() override;

private:
    String _menu;
};

class IsSceneLoaded : public ITutorialTriggerCondition {
    Q_OBJECT
    Q_PROPERTY(QString sceneName MEMBER _sceneName REQUIRED)

public:
    bool Evaluate() override;

private:
    String _sceneName;
};

} // namespace pw
