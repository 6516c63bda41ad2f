/*
 * Wraps ICU's message formatting for UTF-8 strings. Patterns, names and values are converted to
 * ICU types on the way in and the result back on the way out, while ICU's status codes become
 * exceptions through `Check`.
 */
#include "Platform/Localization/MessagePattern.h"

#include "Platform/Core/Exception.h"

#include <unicode/messagepattern.h>
#include <unicode/msgfmt.h>

namespace pw::MessagePattern {
namespace {

icu::UnicodeString ToIcu(const std::string& text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

icu::Formattable ToIcu(const Values::mapped_type& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return {ToIcu(*text)};
    // Whole numbers stay 64-bit integers, so large ones are not rounded as a double would be.
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return {*whole};
    return {std::get<double>(value)};
}

void Check(UErrorCode status) {
    // ICU's warnings do not count as failures and pass.
    if (U_FAILURE(status))
        throw Exception(u_errorName(status));
}

} // namespace

std::string Format(const std::string& pattern, const std::string& language, const Values& values) {
    // Without a brace or an apostrophe there is nothing to replace. The apostrophe matters because
    // it quotes: "it''s" has to come out as "it's".
    if (pattern.find_first_of("{'") == std::string::npos)
        return pattern;

    UErrorCode status = U_ZERO_ERROR;
    const icu::MessageFormat format(ToIcu(pattern), icu::Locale(language.c_str()), status);
    Check(status);

    // Two parallel lists: ICU pairs the name and the argument at the same index.
    std::vector<icu::UnicodeString> names;
    std::vector<icu::Formattable> arguments;
    for (const auto& [name, value] : values) {
        names.push_back(ToIcu(name));
        arguments.push_back(ToIcu(value));
    }

    icu::UnicodeString result;
    format.format(names.data(), arguments.data(), static_cast<int32_t>(names.size()), result, status);
    Check(status);
    return FromIcu(result);
}

std::set<std::string> ArgumentNames(const std::string& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::MessagePattern parsed(ToIcu(pattern), nullptr, status);
    Check(status);

    std::set<std::string> names;
    // The parts form one flat list, so arguments inside plural or select branches are found too. A
    // numbered {0} is returned as "0", the same name that `SetArguments` uses.
    for (int32_t i = 0; i < parsed.countParts(); ++i) {
        const auto& part = parsed.getPart(i);
        if (part.getType() == UMSGPAT_PART_TYPE_ARG_NAME || part.getType() == UMSGPAT_PART_TYPE_ARG_NUMBER)
            names.insert(FromIcu(parsed.getSubstring(part)));
    }
    return names;
}

} // namespace pw::MessagePattern
