#pragma once

namespace pw {
struct HoleDefinition;
}

namespace pw::holes {

/// Throws where a hole opens with its tee, cup or first hazard under the controls, on a screen of any framed aspect and
/// in any of its opening views.
void VerifyFraming(const HoleDefinition& hole);

} // namespace pw::holes
