/*
 * Plays one fixed opening clip on a skeleton and writes its start and end to the log.
 */
#include "Scripts/UI/Gallery/SkeletonUITest.h"

#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

PW_QML_TYPE(SkeletonUITest)

namespace {

// The name that GetEggAnimationName builds for a common egg and "open".
constexpr const char* OpeningClip = "common_open";

} // namespace

void SkeletonUITest::OnCreated() {
    // The button is optional, since Go can also be invoked from QML.
    if (auto* button = GetComponent<CustomButton>())
        button->OnClick.Subscribe(this, &SkeletonUITest::Go);
}

void SkeletonUITest::Go() {
    Log::Info("Play Anim");
    _skeletonUIGraphic->Figure().SetSkin("common");
    _skeletonUIGraphic->Animator().Play(0, OpeningClip);
    _skeletonUIGraphic->Animator().Completed.Subscribe(this, &SkeletonUITest::OnCompleted);
}

void SkeletonUITest::OnCompleted(int, const std::string& clip) {
    if (clip == OpeningClip)
        Log::Info("Anim Done");
}

} // namespace pw

#include "moc_SkeletonUITest.cpp"
