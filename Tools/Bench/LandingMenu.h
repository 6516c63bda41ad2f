#pragma once

namespace pw {

/// The game as far as the landing menu, in a window of 1280x720, as a player sees it before their first hole. Its
/// scenery draws a hole's world and the menus draw text and pictures. Nothing has been stepped yet.
void OpenTheLandingMenu();

/// Starts that hole of the first course, from outside a match.
void StartHole(int index);

} // namespace pw
