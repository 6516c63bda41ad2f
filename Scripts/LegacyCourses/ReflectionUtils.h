#pragma once

#include <QVariant>

namespace pw::legacy::ReflectionUtils {

/// Sets a property by name, for a tool that builds objects from records. Throws `ArgumentException` if it cannot.
void SetField(QObject* obj, const char* fieldName, const QVariant& value);

} // namespace pw::legacy::ReflectionUtils
