#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Shows while the screen stays covered after a change of scene. Its object needs a `CanvasGroup`.
class FriendlyMatchConnectingPanel : public Component {
    Q_OBJECT

protected:
    void OnStarted() override { ShowWhileCovered(); }

private:
    Routine ShowWhileCovered();
};

} // namespace pw
