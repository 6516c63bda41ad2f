/*
 * Copies one coordinate of the target's position to its own object and keeps the other, at the
 * moment set by _updateBehaviour.
 */
#include "Scripts/UI/Widgets/Aligner.h"

namespace pw {

PW_QML_TYPE(Aligner)

void Aligner::Snap() {
    if (!_alignTarget)
        return Log::Error("_alignTarget has not been assigned on {0}", Name());
    const Vec2 own = Object().Position();
    const Vec2 target = _alignTarget->Position();
    Object().SetPosition(_axis == Axis::Horizontal ? Vec2(target.X, own.Y) : Vec2(own.X, target.Y));
}

void Aligner::OnStarted() {
    if (_updateBehaviour == UpdateBehaviour::Start)
        SnapWhenSettled();
}

void Aligner::OnLateFrameUpdate() {
    if (_updateBehaviour == UpdateBehaviour::Update)
        Snap();
}

Routine Aligner::SnapWhenSettled() {
    // Waits for two frame ends, so that layout work done before then is included in the positions
    // read.
    co_await EndOfFrame();
    co_await EndOfFrame();
    Snap();
}

} // namespace pw

#include "moc_Aligner.cpp"
