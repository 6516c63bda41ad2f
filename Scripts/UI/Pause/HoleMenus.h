#pragma once

#include <string>

// What the pause menu and the results board have in common.

namespace pw {

struct Course;

/// The main menu opens on the menus from which the hole was started.
void LeaveForHoleSelection();
/// The main menu opens on its landing menu.
void LeaveForHome();

/// "First Flight 3"
std::string HoleTitle(const Course& course, int holeIndex);

} // namespace pw
