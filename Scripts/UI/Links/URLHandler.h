#pragma once

#include <string>

namespace pw {

namespace URLHandler {

/// Hands a web or mail address to the platform. Anything else is refused with an error.
void Open(const std::string& url);

} // namespace URLHandler

} // namespace pw
