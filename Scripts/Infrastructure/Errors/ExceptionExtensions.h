#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Exception.h"
#include "Platform/Localization/LocalizedString.h"

#include <optional>

/// Lets an exception carry the words that the player is to read about it.
namespace pw::ExceptionExtensions {

/// The message dialog listens here, and gets the exception and the plain message, if any. It copies what it queues.
inline Event<const Exception&, const std::optional<std::string>&> DialogPopupRequested;

/// Replaces both the string and the arguments; an empty string stands for none.
void SetLocalizedString(Exception& exception, const LocalizedString& localizedErrorString,
                        const LocalizedArguments& arguments = {});

template <std::derived_from<Exception> T>
T WithLocalizedString(T exception, const LocalizedString& localizedErrorString,
                      const LocalizedArguments& arguments = {}) {
    SetLocalizedString(exception, localizedErrorString, arguments);
    return exception;
}

std::optional<LocalizedString> GetLocalizedErrorString(const std::exception& exception);
LocalizedArguments GetLocalizedErrorStringArguments(const std::exception& exception);
/// The string with its arguments filled in.
std::optional<LocalizedString> TryGetLocalizedString(const std::exception& exception);

/// Before the message dialog exists, the exception is logged instead.
void ShowDialogPopup(const std::exception& exception, const std::optional<std::string>& message = {});
void ShowDialogPopup(const std::exception& exception, const LocalizedString& localizedErrorString,
                     const LocalizedArguments& localizedErrorStringArguments = {});

} // namespace pw::ExceptionExtensions
