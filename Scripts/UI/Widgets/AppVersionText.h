#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Writes the build's version and branch into its `Label`, which draws only once something enables it.
class AppVersionText : public Component {
    Q_OBJECT

public:
    void UpdateText();

protected:
    void OnCreated() override;
};

} // namespace pw
