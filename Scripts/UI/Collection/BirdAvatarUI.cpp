/*
 * Dresses one skeleton skin as the given bird, then poses it for either the plain UI or the match
 * summary.
 */
#include "Scripts/UI/Collection/BirdAvatarUI.h"

namespace pw {

PW_QML_TYPE(BirdAvatarUI)

void BirdAvatarUI::SetBird(const Bird& bird) {
    _avatarSkeletonSkin->SetBirdCosmetics(bird);
    _avatarSkeletonSkin->PoseForUI(false);
}

void BirdAvatarUI::SetBirdieForMatchSummary(const Bird& bird) {
    _avatarSkeletonSkin->SetBirdCosmetics(bird);
    _avatarSkeletonSkin->PoseForMatchSummary(false);
}

} // namespace pw

#include "moc_BirdAvatarUI.cpp"
