#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Assets/Qml.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Task.h"
#include "Scripts/Tutorial/CancellationToken.h"

namespace pw {

/// One of the things that must hold for a tutorial to start by itself.
class ITutorialTriggerCondition : public QObject, public Mortal {
    Q_OBJECT

public:
    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}
    virtual bool Evaluate() = 0;
};

/// A step of a tutorial. It keeps nothing from one run to the next.
class ITutorialAction : public QObject, public Mortal {
    Q_OBJECT

public:
    Task<> Execute(CancellationToken token);

protected:
    virtual Task<> Run(CancellationToken token) = 0;
    virtual bool LogsItsStart() const { return true; }
};

/// What follows a tutorial once it has been recorded as completed, whether it was played or skipped.
class ITutorialCompleteAction : public QObject, public Mortal {
    Q_OBJECT

public:
    Task<> Execute();

protected:
    virtual Task<> Run() = 0;
};

/// A tutorial: a file in Assets/DataContainers/Tutorials/. Its steps are its children.
class TutorialData : public Asset {
    Q_OBJECT
    Q_CLASSINFO("DefaultProperty", "actions")
    /// Completion is recorded under it, so it must never change. No commas.
    Q_PROPERTY(QString tutorialID MEMBER _id REQUIRED)
    Q_PROPERTY(bool isSkippable MEMBER _isSkippable)
    Q_PROPERTY(QQmlListProperty<pw::ITutorialTriggerCondition> triggerConditions READ ConditionList)
    Q_PROPERTY(QQmlListProperty<pw::ITutorialAction> actions READ ActionList)
    Q_PROPERTY(QQmlListProperty<pw::ITutorialCompleteAction> completeActions READ CompleteActionList)

public:
    const std::string& ID() const { return _id; }
    bool IsSkippable() const { return _isSkippable; }
    const RefList<ITutorialAction>& Actions() const { return _actions; }
    const RefList<ITutorialCompleteAction>& CompleteActions() const { return _completeActions; }

    /// False without any conditions: such a tutorial plays only when asked to.
    bool EvaluateTriggerConditions() const;
    void SubscribeEvents() const;
    void UnsubscribeEvents() const;

private:
    QQmlListProperty<ITutorialTriggerCondition> ConditionList() { return _triggerConditions.Property(this); }
    QQmlListProperty<ITutorialAction> ActionList() { return _actions.Property(this); }
    QQmlListProperty<ITutorialCompleteAction> CompleteActionList() { return _completeActions.Property(this); }

    String _id;
    bool _isSkippable = false;
    RefList<ITutorialTriggerCondition> _triggerConditions;
    RefList<ITutorialAction> _actions;
    RefList<ITutorialCompleteAction> _completeActions;
};

} // namespace pw
