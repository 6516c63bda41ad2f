#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Clears the menus and their backdrop away when the match asks for it.
class MatchScreenListener : public Component {
    Q_OBJECT

protected:
    void OnCreated() override;
};

} // namespace pw
