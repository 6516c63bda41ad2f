/*
 * Stores a localized text and its arguments in an exception's data table and reads them back for
 * the message dialog. Plain standard exceptions have no such table, so reading from them yields
 * nothing, and they are converted before words are attached.
 */
#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"

#include "Platform/Core/Log.h"

namespace pw::ExceptionExtensions {
namespace {

constexpr const char* LocalizedErrorStringKey = "LocalizedErrorString";
constexpr const char* LocalizedErrorStringArgumentsKey = "LocalizedErrorStringArguments";

// Returns null for a plain standard exception, a missing key or an entry of another type, because
// the pointer form of any_cast does not throw. The pointer refers into the exception and is valid
// only as long as its entry.
template <class T>
const T* FindData(const std::exception& exception, const char* key) {
    const auto* carrier = dynamic_cast<const Exception*>(&exception);
    if (!carrier)
        return nullptr;
    const auto entry = carrier->Data.find(key);
    return entry != carrier->Data.end() ? std::any_cast<T>(&entry->second) : nullptr;
}

// The copy is always a plain Exception: a derived type loses its own members but keeps its data,
// and a standard exception keeps only its message.
Exception CopyOf(const std::exception& exception) {
    const auto* carrier = dynamic_cast<const Exception*>(&exception);
    return carrier ? *carrier : Exception(exception.what());
}

} // namespace

void SetLocalizedString(Exception& exception, const LocalizedString& localizedErrorString,
                        const LocalizedArguments& arguments) {
    exception.Data[LocalizedErrorStringKey] = localizedErrorString;
    exception.Data[LocalizedErrorStringArgumentsKey] = arguments;
}

std::optional<LocalizedString> GetLocalizedErrorString(const std::exception& exception) {
    const auto* text = FindData<LocalizedString>(exception, LocalizedErrorStringKey);
    return text && !text->IsEmpty() ? std::optional(*text) : std::nullopt;
}

LocalizedArguments GetLocalizedErrorStringArguments(const std::exception& exception) {
    const auto* arguments = FindData<LocalizedArguments>(exception, LocalizedErrorStringArgumentsKey);
    return arguments ? *arguments : LocalizedArguments();
}

std::optional<LocalizedString> TryGetLocalizedString(const std::exception& exception) {
    std::optional<LocalizedString> text = GetLocalizedErrorString(exception);
    // Arguments without a text are ignored, and a text without arguments is returned as stored.
    if (const LocalizedArguments arguments = GetLocalizedErrorStringArguments(exception); text && !arguments.empty())
        text->SetArguments(arguments);
    return text;
}

void ShowDialogPopup(const std::exception& exception, const std::optional<std::string>& message) {
    // Without a listener the event would go unheard, so the exception is logged; the separate
    // message is not.
    if (DialogPopupRequested.HasListeners())
        DialogPopupRequested.Raise(CopyOf(exception), message);
    else
        Log::Exception(exception);
}

void ShowDialogPopup(const std::exception& exception, const LocalizedString& localizedErrorString,
                     const LocalizedArguments& localizedErrorStringArguments) {
    // The words go onto a copy, as the caller's exception is const.
    ShowDialogPopup(WithLocalizedString(CopyOf(exception), localizedErrorString, localizedErrorStringArguments));
}

} // namespace pw::ExceptionExtensions
