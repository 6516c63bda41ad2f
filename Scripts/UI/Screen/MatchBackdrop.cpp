/*
 * Starts the dimmer's and the blur's tasks together and hands back one task for both, looking the
 * two instances up afresh on each call.
 */
#include "Scripts/UI/Screen/MatchBackdrop.h"

#include "Scripts/UI/Screen/BlurGameCamera.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw::MatchBackdrop {

namespace {

constexpr float BlurSeconds = 0.5f;
constexpr float UnblurSeconds = 0.1f;

Task<> Remove(float dimmerSeconds, float blurSeconds) {
    const Ref<OverlayBackground> dimmer = OverlayBackground::Instance();
    const Ref<BlurGameCamera> blur = BlurGameCamera::Instance();
    return WhenAll(dimmer ? dimmer->Hide(dimmerSeconds) : Task<>(), blur ? blur->Unblur(blurSeconds) : Task<>());
}

} // namespace

// The dimmer goes one step below menuCanvas and takes its default 0.3 s, the blur 0.5 s, so
// undisturbed the joint task lasts about 0.5 s.
Task<> Show(const Canvas& menuCanvas) {
    const Ref<OverlayBackground> dimmer = OverlayBackground::Instance();
    const Ref<BlurGameCamera> blur = BlurGameCamera::Instance();
    return WhenAll(dimmer ? dimmer->ShowBackground(menuCanvas) : Task<>(), blur ? blur->Blur(BlurSeconds) : Task<>());
}

Task<> Hide(float dimmerSeconds) {
    return Remove(dimmerSeconds, UnblurSeconds);
}

void Clear() {
    Remove(0, 0);
}

} // namespace pw::MatchBackdrop
