/*
 * Turns the process's arguments into a map from lower-cased flags to their optional values.
 */
#include "Scripts/Infrastructure/Utilities/CommandLine.h"

#include "Platform/Core/Exception.h"

#include <QCoreApplication>
#include <fmt/format.h>

namespace pw::CommandLine {
namespace {

std::string ToLower(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}

} // namespace

Flags Parse(const std::vector<std::string>& arguments) {
    Flags flags;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (!arguments[i].starts_with('-'))
            continue;
        // The flag is lowered before it is inserted, so "-Port" and "-port" count as a repeat.
        const auto [flag, isNew] = flags.try_emplace(ToLower(arguments[i]));
        if (!isNew)
            throw ArgumentException(fmt::format("The flag {0} is given more than once.", flag->first));
        // The value is not skipped here; the next turn passes over it for want of a dash. "-Port
        // 7777 -race" gives "-port" the value "7777" and "-race" none.
        if (i + 1 < arguments.size() && !arguments[i + 1].starts_with('-'))
            flag->second = ToLower(arguments[i + 1]);
    }
    return flags;
}

Flags GetCommandlineArgs() {
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments())
        arguments.push_back(argument.toStdString());
    return Parse(arguments);
}

} // namespace pw::CommandLine
