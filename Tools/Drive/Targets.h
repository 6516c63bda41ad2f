#pragma once

#include "Platform/Ui/RectItem.h"

#include <string>
#include <vector>

/// Finds objects the way a script names them (see docs/drive.md), and tells what a player would see of them.
namespace pw::drive {

/// The active objects that fit, in the order of the hierarchy.
std::vector<SceneObject*> FindActive(const std::string& target);
/// The first of them that is shown, or none.
SceneObject* FindShown(const std::string& target);

/// A screen item that is active, not faded or shrunk away, and at least partly in view; or any active world object.
bool IsShown(const SceneObject& object);
/// The middle of the part that is in view.
Vec2 TouchPoint(const RectItem& item);
/// Why a touch on the item would not work, or nothing if it would.
std::string Obstacle(const RectItem& item);
/// Moves the lists around the item so that it is in view.
void ScrollIntoView(const RectItem& item);

/// The texts shown in and below the object.
std::vector<std::string> TextsOf(const SceneObject& object);
/// An outline of the texts and controls shown in and below the object, under the names of what holds them.
std::vector<std::string> Describe(const SceneObject& object);

} // namespace pw::drive
