#pragma once

#include <QString>
#include <string>

namespace pw {

/// A `std::string` that QML can set: the field behind a `QString` property.
struct String : std::string {
    using std::string::string;
    String(std::string text) : std::string(std::move(text)) {}
    String(const QString& text) : std::string(text.toStdString()) {}
    operator QString() const { return QString::fromStdString(*this); }

    template <std::same_as<QString> Text>
    friend bool operator==(const String& text, const Text& other) {
        return QString(text) == other;
    }
};

} // namespace pw
