#pragma once

#include <string>

/// The ways in which a text leaves the game.
namespace pw::Sharing {

void CopyToClipboard(const std::string& text);
/// Offers the message to other apps. A desktop has no share sheet, so there it is copied and the title is not used.
void ShareText(const std::string& title, const std::string& message);

} // namespace pw::Sharing
