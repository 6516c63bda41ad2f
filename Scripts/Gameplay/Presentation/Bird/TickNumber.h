#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// A debugging aid: writes the local tick into the label that it is on. It is shown with the development option
/// `--debug-smoothing`, and otherwise switches its object off.
class TickNumber : public Component {
    Q_OBJECT

private:
    void OnCreated() override;
    void OnFrameUpdate() override;
};

} // namespace pw
