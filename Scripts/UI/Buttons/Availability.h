#pragma once

namespace pw {

class Selectable;

/// A control that is not available is grey and takes no input.
void SetAvailable(Selectable& control, bool isAvailable);

} // namespace pw
