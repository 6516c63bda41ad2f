/*
 * Fills a world's tile and redraws it as locked or unlocked when the account changes; Setup makes
 * the first draw through the same path.
 */
#include "Scripts/UI/SinglePlayer/WorldSelectButton.h"

#include "Scripts/DataManagement/Courses/Course.h"

namespace pw {

PW_QML_TYPE(WorldSelectButton)

void WorldSelectButton::Setup(const World& world) {
    _worldData = &world;
    Object().SetName(world.WorldID);
    _iconImage->SetSprite(world.Icon);
    _titleText->SetLocalized(world.LocalizedName);
    OnAccountDetailsChanged();
}

void WorldSelectButton::OnAccountDetailsChanged() {
    // The account may change before Setup has given the tile its world.
    if (_worldData)
        UpdateUnlockStatus(_worldData->IsUnlocked());
}

void WorldSelectButton::UpdateUnlockStatus(bool isUnlocked) {
    // ForceUnlock comes here with true whatever the world says, and the next account change puts
    // the world's own state back.
    _isUnlocked = isUnlocked;
    if (isUnlocked) {
        ShowUnlocked(_worldData->ThemeColor());
        _lockImage->SetSprite(_worldData->Badge);
    } else {
        ShowLocked(_worldData->GetStarRequirement());
        _lockImage->SetSprite(_lockedBadgeSprite);
    }
}

} // namespace pw

#include "moc_WorldSelectButton.cpp"
