#pragma once

#include "Platform/Render/LineRenderer.h"

#include <deque>

namespace pw {

/// A ribbon along the way its object has come. It starts at the object and ends `Duration` seconds ago.
class TrailRenderer : public RibbonRenderer {
    Q_OBJECT
    Q_PROPERTY(float duration MEMBER Duration)
    Q_PROPERTY(float minVertexDistance MEMBER MinVertexDistance)
    Q_PROPERTY(bool emitting MEMBER IsEmitting)

public:
    void Clear() { _marks.clear(); }
    /// Extends the trail to a point of its stage, as of now.
    void AddPosition(Vec2 position);
    /// Ages the trail and, while it is emitting, extends it to its object. Runs each frame unless `IsPaused`.
    void Simulate(float seconds);
    size_t PositionCount() const { return _marks.size(); }

    void Draw(DrawList& list) override;

    float Duration = 0.5f;
    float MinVertexDistance = 0.3f;
    /// When it emits again, the trail starts afresh rather than bridge the gap.
    bool IsEmitting = true;
    bool IsPaused = false;

protected:
    void OnLateFrameUpdate() override;

private:
    struct Mark {
        Vec2 Position;
        double Time = 0;
        float Travelled = 0;
        bool StartsRibbon = false;
    };

    /// Newest first.
    std::deque<Mark> _marks;
    double _now = 0;
    bool _hasGap = false;
};

} // namespace pw
