#pragma once

#include "Scripts/UI/SinglePlayer/LockableTile.h"

namespace pw {

struct World;

/// A world's tile. Its lock image shows the world's badge once it is open.
class WorldSelectButton : public LockableTile {
    Q_OBJECT
    Q_PROPERTY(QString lockedBadgeSprite MEMBER _lockedBadgeSprite REQUIRED)

public:
    static inline Event<const World&> WorldSelectedEvent;

    void Setup(const World& world);
    void UpdateUnlockStatus(bool isUnlocked);
    void ForceUnlock() override { UpdateUnlockStatus(true); }

private:
    void OnAccountDetailsChanged() override;
    void OnChosen() override { WorldSelectedEvent.Raise(*_worldData); }

    String _lockedBadgeSprite;
    const World* _worldData = nullptr;
};

} // namespace pw
