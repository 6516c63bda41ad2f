#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// A debugging aid: writes the local tick into the label that it is on.
class TickNumber : public Component {
    Q_OBJECT

private:
    void OnFrameUpdate() override;
};

} // namespace pw
