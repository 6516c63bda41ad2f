#pragma once

#include "Platform/Core/Math.h"

#include <vector>

namespace pw {

struct HoleDefinition;

/// Between which heights the scenery can be seen, past a hole's ground and ceiling.
class Skyline {
public:
    struct Gap {
        float Floor = -INFINITY;
        float Roof = INFINITY;
    };

    /// Hides nothing.
    Skyline() = default;
    explicit Skyline(const HoleDefinition& hole);

    /// All that shows from `left` to `right` lies within this.
    Gap Between(float left, float right) const;

private:
    static constexpr float ColumnWidth = 2;

    int ColumnAt(float x) const { return FloorToInt((x - _left) / ColumnWidth); }

    float _left = 0;
    std::vector<Gap> _columns;
};

} // namespace pw
