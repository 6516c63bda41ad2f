/*
 * Drives the egg's skeleton on two animation tracks and reports when the bird may appear.
 * SetEggRank remembers the rarity, which PlayEggOpenAnimation later turns into a clip name, so the
 * rank has to be set before the opening. The callback given there waits until the clip's event
 * arrives.
 */
#include "Scripts/UI/Eggs/EggOpenSkeletonController.h"

#include <fmt/format.h>

namespace pw {

PW_QML_TYPE(EggOpenSkeletonController)

namespace {

constexpr int MainTrack = 0;
constexpr int TapTrack = 1;
// Indexed by the value of PartRarity, so the order must follow that enum. A value past the last
// entry makes `at` throw std::out_of_range.
constexpr std::array SkinNames{"common", "rare", "epic", "legend"};

} // namespace

std::string EggOpenSkeletonController::GetEggSkinName(rules::PartRarity rarity) {
    return SkinNames.at(size_t(rarity));
}

std::string EggOpenSkeletonController::GetEggAnimationName(rules::PartRarity rarity, std::string_view animationName) {
    return fmt::format("{0}_{1}", GetEggSkinName(rarity), animationName);
}

void EggOpenSkeletonController::OnCreated() {
    _skeletonView->Animator().EventReached.Subscribe(this, &EggOpenSkeletonController::OnSkeletonAnimationEvent);
}

void EggOpenSkeletonController::SetEggRank(rules::PartRarity rarity) {
    _rarity = rarity;
    _skeletonView->Animator().ClearTracks();
    _skeletonView->Figure().SetSkin(GetEggSkinName(rarity));
    _skeletonView->Figure().SetToSetupPose();
    _skeletonView->Animator().Play(MainTrack, "idle", {.Loops = true});
}

void EggOpenSkeletonController::PlayTapAnimation() {
    // On its own track the tap leaves the main track's idle clip running, and the queued empty
    // animation then ends the tap's hold.
    _skeletonView->Animator().Play(TapTrack, "tap");
    _skeletonView->Animator().QueueEmpty(TapTrack);
}

void EggOpenSkeletonController::PlayEggOpenAnimation(std::function<void()> showBirdieCallback) {
    _skeletonView->Animator().Play(MainTrack, GetEggAnimationName(_rarity, "open"));
    _showBirdieCallback = std::move(showBirdieCallback);
}

void EggOpenSkeletonController::OnSkeletonAnimationEvent(int, const std::string& name) {
    // Other events pass through here too, and calling an empty std::function would throw.
    if (name == _showBirdieEventName && _showBirdieCallback)
        _showBirdieCallback();
}

} // namespace pw

#include "moc_EggOpenSkeletonController.cpp"
