#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Core/Task.h"

#include <QObject>

namespace pw {

/// One entry of the boot list in SkimmoInitializationScene.qml.
class IBootFlowInitializationStep : public QObject, public Mortal {
    Q_OBJECT
    Q_PROPERTY(bool menusOnly MEMBER IsMenusOnly)

public:
    /// Fails by throwing, or through its task. The boot goes on either way, but waits for as long as the step does.
    virtual Task<> Execute() = 0;

    /// Left out when a development option skips the menus: it would ask the player or the backend.
    bool IsMenusOnly = false;
};

} // namespace pw
