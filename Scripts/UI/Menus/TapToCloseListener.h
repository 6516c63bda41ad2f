#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// The unseen area behind a menu whose tap closes it. It needs a `Button` on its object.
class TapToCloseListener : public Component {
    Q_OBJECT

public:
    Event<> OnTappedEvent;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace pw
