#pragma once

#include "Scripts/UI/SinglePlayer/TileListPanel.h"

namespace pw {

/// The list of worlds.
class SinglePlayerWorldSelectPanel : public TileListPanel {
    Q_OBJECT

private:
    void SetupButtons() override;
};

} // namespace pw
