/*
 * Records where the object has been as marks, newest first, and draws them as ribbons that age
 * along their length. Age is counted on a clock that only `Simulate` advances, so a paused trail
 * keeps its shape.
 */
#include "Platform/Render/TrailRenderer.h"

namespace pw {

PW_QML_TYPE(TrailRenderer)

void TrailRenderer::OnLateFrameUpdate() {
    if (!IsPaused)
        Simulate(DeltaTime());
}

void TrailRenderer::AddPosition(Vec2 position) {
    if (std::exchange(_hasGap, false) || _marks.empty()) {
        _marks.push_front({position, _now, 0, true});
        return;
    }
    // The newest mark moves with the object until it is far enough from the one before to stay.
    if (!_marks[0].StartsRibbon && _marks.size() > 1 && _marks[0].Travelled - _marks[1].Travelled < MinVertexDistance)
        _marks.pop_front();
    // Measured from the last mark that stays, so small movements to and fro do not add up.
    _marks.push_front({position, _now, _marks[0].Travelled + Distance(_marks[0].Position, position)});
}

void TrailRenderer::Simulate(float seconds) {
    _now += seconds;
    if (IsEmitting)
        AddPosition(LocalToStage().Origin);
    else
        _hasGap = true;

    // One expired mark is kept, so that the tail can slide towards the next.
    const auto isExpired = [&](const Mark& mark) { return _now - mark.Time >= Duration; };
    // Looks at the second oldest mark, or at the only one: the oldest goes once its neighbour has
    // expired too.
    while (!_marks.empty() && isExpired(_marks[_marks.size() - std::min<size_t>(_marks.size(), 2)]))
        _marks.pop_back();
}

void TrailRenderer::Draw(DrawList& list) {
    std::vector<Joint> path;
    const float widthScale = LocalToStage().YAxis.Length();
    for (const Mark& mark : _marks) {
        Joint joint{mark.Position, float(_now - mark.Time) / Duration, -mark.Travelled};
        if (joint.Progress > 1 && !path.empty()) {
            // Cuts the tail where progress is exactly 1: between joints at 0.9 and 1.1, `kept` is
            // 0.5.
            const float kept = InverseLerp(path.back().Progress, joint.Progress, 1);
            joint = {Lerp(path.back().Position, joint.Position, kept), 1,
                     Lerp(path.back().Distance, joint.Distance, kept)};
        }
        path.push_back(joint);
        // Marks run from new to old, so the one that starts a ribbon is the last of its path.
        if (mark.StartsRibbon || &mark == &_marks.back()) {
            if (path.back().Distance - path.front().Distance > MinVertexDistance / 2)
                DrawRibbon(list, path, {}, widthScale);
            path.clear();
        }
    }
}

} // namespace pw

#include "moc_TrailRenderer.cpp"
